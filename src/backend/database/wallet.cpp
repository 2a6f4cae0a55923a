#include "backend/database/wallet.h"

#include <algorithm>

#include "backend/client.h"

namespace vh {

DatabaseOperation Wallet::Refresh(const Callback<>& success, const Callback<BackendException>& error) {
    const auto loaded = [this, success, error](const std::optional<DatabaseObject>& row) {
        try {
            Read(row.value_or(DatabaseObject()));
        } catch (const GameError& fault) {
            if (!error.IsGiven()) throw;
            return error(DatabaseException(fault.what()));
        }
        success();
    };
    return MyClient.Database.Load("WalletUsers", MyClient.ConnectUserId, {this, loaded}, error);
}

std::uint16_t Wallet::Count(std::string_view item) const {
    return Saturate<std::uint16_t>(std::count(m_Items.begin(), m_Items.end(), item));
}

void Wallet::Read(const DatabaseObject& row) {
    const auto emeralds = row.GetInteger<std::int32_t>("emeralds", 0);
    if (row.Contains("items")) m_Items = Split(row.GetString("items"), ',');
    m_Emeralds = emeralds;
}

}  // namespace vh
