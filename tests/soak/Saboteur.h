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
    Tally _deeds;
    Tally _kinds;
};

} // namespace soak
