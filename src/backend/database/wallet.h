#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/database/database.h"

namespace vh {

/// An account's emeralds and what it has bought with them, as of the last refresh.
class Wallet final : public Owner {
public:
    explicit Wallet(const Client& client) : MyClient(client) {}

    DatabaseOperation Refresh(const Callback<>& success = {}, const Callback<BackendException>& error = {});

    std::int32_t Emeralds() const { return m_Emeralds; }
    /// One entry for each unit owned.
    const std::vector<std::string>& Items() const { return m_Items; }
    bool Has(std::string_view item) const { return Count(item) > 0; }
    std::uint16_t Count(std::string_view item) const;

private:
    void Read(const DatabaseObject& row);

    const Client& MyClient;
    std::vector<std::string> m_Items;
    std::int32_t m_Emeralds = 0;
};

}  // namespace vh
