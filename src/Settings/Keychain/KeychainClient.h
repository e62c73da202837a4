#pragma once

#include "Model/InstallationFault.h"
#include "Support/NamedEnum.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <stop_token>

namespace quillory {

enum class KeychainStatus {
    success,
    itemNotFound,
    duplicateItem,
    /// The keyring is locked, and unlocking it would mean asking the user.
    interactionNotAllowed,
    authFailed,
    notAvailable,
    failed,
};

constexpr auto caseNames(KeychainStatus)
{
    return std::array{"success",    "itemNotFound", "duplicateItem", "interactionNotAllowed",
                      "authFailed", "notAvailable", "failed"};
}

/// The identity of one item.
struct KeychainQuery {
    QString service;
    QString account;
};

/// The system's keychain. The calls block, come from a worker thread, and never prompt the user. Each
/// gives up when `stop` is requested, so that a keychain that hangs does not hold up quitting, and on its
/// own as `notAvailable` when the keychain takes too long to answer. Where the program lacks what it needs
/// to reach the keychain at all, they throw InstallationFault.
class KeychainClient {
public:
    struct Match {
        KeychainStatus status;
        std::optional<QByteArray> data;
    };

    virtual ~KeychainClient() = default;

    virtual Match copyMatching(const KeychainQuery& query, const std::stop_token& stop) = 0;
    virtual KeychainStatus add(const KeychainQuery& query, const QByteArray& data,
                               const std::stop_token& stop) = 0;
    virtual KeychainStatus update(const KeychainQuery& query, const QByteArray& data,
                                  const std::stop_token& stop) = 0;
    virtual KeychainStatus remove(const KeychainQuery& query, const std::stop_token& stop) = 0;
};

} // namespace quillory
