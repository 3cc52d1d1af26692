// The ways to get a seat. No reply holds the table: it follows as a snapshot.
#pragma once

#include "model/records/SnapshotRecords.h"
#include "model/records/TableRecords.h"
#include "protocol/XmppNotifierTask.h"

namespace VexloJabber {

/// A seat at a public table.
class JoinVexloGameTask : public buzz::XmppNotifierTask<StartNewStruct> {
public:
    void joinGame(const std::string& to, int num_players, const std::string& platform, const std::string& version,
                  bool baazi, bool twohouse);
    std::unique_ptr<StartNewStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// A new private table. The reply holds its invite code.
class CreatePrivateTableTask : public buzz::XmppNotifierTask<StartNewStruct> {
public:
    void createtable(const std::string& to, int num_players, bool baazi, const std::string& chipsperpoint,
                     const std::string& platform, const std::string& version, bool twohouse);
    std::unique_ptr<StartNewStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// A seat at somebody's private table.
class JoinPrivateTableTask : public buzz::XmppNotifierTask<BeganGameListenerStruct> {
public:
    void joinTable(const std::string& to, const std::string& invite_code, const std::string& platform,
                   const std::string& version);
    std::unique_ptr<BeganGameListenerStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;
};

/// A game against the computer, or another with the same company. The reply's `from` is the new game's id.
class StartNewGameTask : public buzz::XmppNotifierTask<StartNewStruct> {
public:
    void StartNewGame(const std::string& to, const std::string& game, const std::string& player, bool baazi);
    void PlayGameAgain(const std::string& to, const std::string& game, const std::string& player, bool baazi);
    std::unique_ptr<StartNewStruct> ExtractFromPacket(bool ok, const buzz::XmlElement* iq) override;

private:
    bool _playagain = false;
};

} // namespace VexloJabber
