// Turns the local server hostile: what it sends is spoiled, dropped, held back, or sent again at the wrong time.
#pragma once

#include "Mutator.h"

namespace soak {

class Saboteur {
public:
    Saboteur(test::Game& game, Dice& dice, const std::filesystem::path& outside);
    ~Saboteur();

    /// While it is off, the server is honest, and its pushes are only remembered.
    void setHostile(bool hostile) { _hostile = hostile; }
    void spoilNextLogin();
    /// Sends an earlier push again, of any kind and mostly spoiled, as if from the player's present table.
    void pushOutOfTurn();

    /// Counts the held-back stanzas that have gone out since the last call, which the server's record of traffic shows,
    /// and clears that record. One that is due after its player has gone is lost, and not counted. Clearing the record
    /// by the hook itself would hide the stanzas that went out before.
    void clearTraffic();

    /// Of what reached a player, or was dropped on its way to one.
    const Tally& deeds() const { return _deeds; }
    /// The spoiled stanzas by kind.
    const Tally& kinds() const { return _kinds; }

private:
    void tamperWith(server::Outgoing& stanza);
    void rememberRarePushes();
    std::string spoil(const std::string& kind, const std::string& xml);
    void note(const std::string& deed, const std::string& kind);

    test::Game& _game;
    Dice& _dice;
    Mutator _mutator;
    bool _hostile = false;
    /// The latest of each kind.
    std::map<std::string, std::string> _pushes;
    /// The sender of the latest snapshot.
    std::string _table;
    /// Until the record of traffic shows that they went out.
    std::vector<server::Traffic> _heldBack;
    Tally _deeds;
    Tally _kinds;
};

} // namespace soak
