// The mirror's twin: the table as the screen shows it, which may be several events behind the server.
#pragma once

#include "mirror/TableEvents.h"
#include "mirror/TableModel.h"
#include "model/rules/HouseRules.h"

#include <deque>

class VexloGameData;

class VexloGameUiData : public TableModel {
public:
    static constexpr int kNoCardPlayed = -1;

    /// Shares nothing with the mirror afterwards. The houses come without their owners.
    explicit VexloGameUiData(const VexloGameData& mirror);

    void updateUIOnNetworkEvent(VexloAnimation item) { animationQueue.push_back(std::move(item)); }
    double getnextItemProcessTime() const { return nextItemProcessTime; }
    void setnextItemProcessTime(double time) { nextItemProcessTime = time; }

    /// Compares the whole JID.
    Player* getOtherPlayer(const std::string& jid) const override { return playerWithId(jid); }
    /// My turn to bid or to move.
    bool isMyTurn() const;
    /// False while a private table has a free seat.
    bool canHideShareButtonForPrivateTable() const;
    const std::string& getInviteCode() const { return inviteCode; }
    void setMyEarnedPoints(const std::string& points) { myEarnedPoints = points; }
    void setOtherEarnedPoints(const std::string& points) { otherEarnedPoints = points; }

    /// Also remembers where in the hand the card was.
    void AddCardInMove(const Card& card, House* onto) override;
    /// The rules for the move being built, over the houses and the hand that the screen shows. Needs getMyPlayer().
    HouseRules houseRules(std::vector<House*> shownFloor, const Hand& shownHand);
    /// A capture: when the rules allow it, the move goes to `send` and is committed at once.
    bool addEarnedHouseToMove(HouseRules rules, const House& house, std::string& message,
                              const std::function<void(const MoveInfo&)>& send);
    /// Commits my move once it is sent.
    void updateSendMoveData();

    /// Also calls `onFloorRestored`.
    void restoreHousesFromRestorationHouses() override;

    /// Set by the table scene, which rebuilds itself from the twin.
    std::function<void()> onFloorRestored;

    std::deque<VexloAnimation> animationQueue;
    bool animationIdle = true;
    double nextItemProcessTime = 0; ///< No item is shown before it. Seconds since 1970.
    int playedCardIndex = kNoCardPlayed;

private:
    void returnToHand(const Card& card, Hand& hand) const override;
};
