#pragma once

#include <functional>
#include <string>

#include "localserver/services/secrets.h"

// What stands in for the hosted services around the room server.
namespace vh::server {

class World;

/// Receives what would be an e-mail to the owner of an account.
using RecoveryMailer = std::function<void(const std::string& userName, const std::string& code)>;

/// Registration, the five identity operations, the password check of a join and the change of e-mail address.
void AddIdentityService(World& world, int hashCost, RecoveryMailer mailer);
/// The three reads, for requests signed with `keys`.
void AddDatabaseService(World& world, const DatabaseKeys& keys);
/// The small queries of the start-up screens, and the error log.
void AddStatusPages(World& world);

}  // namespace vh::server
