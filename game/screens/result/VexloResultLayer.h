// The result of a round or a game, laid over the table.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "model/records/ResultRecords.h"

/// The first team is the player's own, and is drawn in blue. A builder that takes `y` puts its block below that line,
/// and returns the line for the next block. The result comes from the server: anything in it may be missing.
class VexloResultLayer : public engine::Layer {
public:
    static VexloResultLayer* createLayer(const VexloGameResultStruct& result, bool isBaazi, bool isPrivateTable);
    VexloResultLayer(VexloGameResultStruct shown, bool isBaazi, bool isPrivateTable);

    bool init() override;
    void onEnter() override;

    // ---- The teams' panels: ResultPanels.cpp. A team that lacks a player gets none.

    /// Between two rounds.
    float createTeamScroll(float y, int team);
    /// At the end of the game.
    float createTeamScrollForWinLoss(float y, int team);
    /// With smaller cards, in two rows.
    float createTeamWithoutScroll(float y, int team);

    // ---- Their pieces: ResultPieces.cpp

    static engine::Size getCardSize(float scale);
    static engine::Sprite* getPlayerAvatar(int team, const std::string& playerId);
    /// The text, a coin and the chips won or lost. Null when the result says nothing of that player's chips.
    engine::Node* getNodeForWinLoss(int team, int slot, const std::string& text, float fontSize,
                                    engine::Color color) const;
    /// Null unless exactly one of the two is "0".
    static engine::Label* getLableForWinLoss(const std::string& moneyWon, const std::string& moneyLost);

private:
    struct Panel;

    void acceptTouches() { swallowTouches(); }
    void showRoundView();
    void showGameEndView();
    float showCurrentRoundHeader();
    float createPointTable(float y);
    bool isNextGameComing() const;
    float showTimeLeft(float y);
    void newRoundTimeLabelUpdate();
    /// The game-end view's countdown, once the next game is off.
    void dropTimeLeft();
    int secondsLeft() const;
    void createMainMenuButton(float y);
    void createBaaziResultButton();

    void mainMenuButtonPressed();
    void playAgainPressed();
    void baaziResultButtonPressed();

    bool isGameOver() const { return result.winner != VexloGameResultStruct::kNoWinner || result.tied; }
    bool hasTwoTeams() const { return result.teams.size() >= 2; }
    bool hasPartners() const { return noOfPlayers == 4; }
    /// Null when there is no such player or entry.
    const ResultWinLossInfo* moneyOf(int team, int slot) const;

    /// The plate is as high as that many cards and that share of an avatar. Nothing is in the scene yet.
    std::optional<Panel> makePanel(int team, float cardRows, float avatarShare) const;
    void addEarnedStrip(const Panel& panel) const;
    void addEarnedRows(const Panel& panel) const;
    static engine::Label* makeName(const Panel& panel, float widthShare);
    engine::Node* frameOwnTeam(const Panel& panel, float y);
    void addPartnersOutcome(const Panel& panel) const;
    void addPartnersPoints(const Panel& panel) const;
    void describeSinglePlayer(const Panel& panel) const;

    const VexloGameResultStruct result;
    const bool isBaazi;
    const bool isPrivateTable;
    const int noOfPlayers;
    engine::Size cardSize;
    engine::Node* timeLeftBox = nullptr;
    engine::Label* timeLeftLabel = nullptr;
};
