#pragma once

#include <string>

#include "engine/base/error.h"

namespace vh {

/// What the database's and the rooms' error callbacks receive.
class BackendException : public GameError {
public:
    using GameError::GameError;

    std::string Text() const { return what(); }
};

/// A value of a room message that is not of the type asked for, or of no known type.
class InvalidDataTypeException : public BackendException {
public:
    using BackendException::BackendException;
};

/// The room server could not be reached.
class CouldNotConnectToServerException : public BackendException {
public:
    CouldNotConnectToServerException() : BackendException("Could not connect to server.") {}
};

/// The room server refused to create a room.
class RoomAlreadyExistsException : public BackendException {
public:
    RoomAlreadyExistsException()
        : BackendException("Unable to create room because there is already a room with the specified id.") {}
};

/// A refusal by the database, or a reply of its that cannot be read.
class DatabaseException : public BackendException {
public:
    using BackendException::BackendException;
};

/// A purchase or debit that the wallet's emeralds do not cover.
class NotEnoughEmeraldsException : public DatabaseException {
public:
    NotEnoughEmeraldsException()
        : DatabaseException("The user does not have enough emeralds in the wallet to complete the purchase or debit.") {
    }
};

/// A change to the wallet while an earlier one is still being saved.
class WalletEmeraldRaceException : public DatabaseException {
public:
    WalletEmeraldRaceException() : DatabaseException("User's wallet is currently in the middle of saving emerald's.") {}
};

/// A web query that was not answered with status 200. The status is 0 when there was no reply at all.
class WebLoadException : public GameError {
public:
    WebLoadException(const std::string& text, int statusCode) : GameError(text), StatusCode(statusCode) {}

    int StatusCode;
};

}  // namespace vh
