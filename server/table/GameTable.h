// One table: its seats, the course of its games, and what it tells each player.
#pragma once

#include "server/Context.h"
#include "server/table/Computers.h"
#include "server/table/Deal.h"
#include "server/table/Pace.h"
#include "server/table/Shuffler.h"
#include "server/table/Stakes.h"
#include "server/table/TableView.h"

namespace server {

struct TableKind {
    int seatCount = 2;
    bool baazi = false;
    bool twoHouses = false;

    bool operator==(const TableKind&) const = default;
};

/// Requests must come from a seated player. One that is refused throws a Refusal and changes nothing.
class GameTable {
public:
    /// A table with a code is private: no computer players, and one game after another.
    GameTable(Context& context, Shuffler& shuffler, std::string jid, TableKind kind, Stake stake, std::string code);

    const std::string& jid() const { return _jid; }
    const std::string& code() const { return _code; }
    const TableKind& kind() const { return _kind; }
    const Stake& stake() const { return _stake; }
    const Deal& deal() const { return _deal; }
    bool isPrivate() const { return !_code.empty(); }
    /// From the first pot to the last result.
    bool isInGame() const { return _inGame; }

    // GameTableSeats.cpp
    /// 0 when the player isn't seated here.
    int seatOf(const std::string& player) const;
    bool hasFreeSeat() const;
    /// Nobody is left: the table can go.
    bool isDeserted() const;
    void join(const std::string& player);
    /// Forfeits a game in progress.
    void leave(const std::string& player);
    /// Sends the whole table again.
    void resync(const std::string& player);
    void onOffline(const std::string& player);
    void comeBack(const Request& request);
    void relayChat(const std::string& player, const std::string& text);
    /// A request shows that the player's screen is up, and its reply must not overtake the pushes held back for it.
    void releasePushes(const std::string& player);

    // GameTableTurns.cpp
    void bid(const Request& request);
    void redeal(const Request& request);
    void move(const Request& request);

    // GameTableSnapshot.cpp
    TableView view() const;

private:
    /// A seat is marked away when more of its turns than this have run out in a row, as its player is then told.
    static constexpr int kTurnsRunOutBeforeAway = 3;

    struct Seat {
        Seat(Scheduler& scheduler, int index) : index(index), holdTimer(scheduler), offlineTimer(scheduler) {}

        bool isTaken() const { return !player.empty(); }
        bool isPerson() const { return isTaken() && !computer; }

        const int index;
        std::string player;
        const Computer* computer = nullptr;
        /// Of the player's own turns, bids included, those in a row that ran out and were played for him.
        int turnsRunOut = 0;
        bool away = false;
        /// The one that the last snapshot went out on.
        ConnectionId connection = 0;
        /// Exists for a moment after each snapshot.
        std::optional<std::vector<Xml>> heldPushes;
        Timer holdTimer;
        Timer offlineTimer;
    };

    struct Turn {
        int seat;
        Duration length;
        Duration end;

        Duration left() const { return std::max(end - base::Clock::monotonic(), Duration::zero()); }
    };

    struct RoundScore {
        int points = 0;
        int zirns = 0;
    };
    /// By team.
    using Round = std::array<RoundScore, 2>;

    Seat& seat(int index) { return _seats.at(index - 1); }
    const Seat& seat(int index) const { return _seats.at(index - 1); }

    // GameTableSeats.cpp
    void take(Seat& free, const std::string& player, const Computer* computer);
    void vacate(Seat& seat);
    void seatComputers();
    /// After a new login the client's copy of the table is stale, and no push may be applied to it.
    bool isWatching(const Seat& seat) const;
    bool isReady(const Seat& seat) const;
    void startWhenReady();
    void sendSnapshot(Seat& to);
    void push(Seat& to, const Xml& query);
    void pushToAll(const Xml& query, int except = 0);

    // GameTableTurns.cpp
    void startGame();
    void startRound(int bidder);
    void openDeal(bool isRedeal);
    void pushHand(const Deal::Dealt& dealt, bool isRedeal = false);
    /// The turn is longer by `lead`: what the screens still have to show.
    void beginTurn(pace::Time lead);
    void endTurn();
    void requireTurn(const Request& request, Phase phase) const;
    void playForSeat();
    void announceBid();
    /// Without `request`, the move was made for the seat.
    void announceMove(int mover, const Request* request);
    void afterMove();

    // GameTableResults.cpp
    void finishRound();
    void forfeit(Seat& leaver);
    void recordRound();
    RoundScore total(int team) const;
    /// `winner` is 0 for a tie.
    void finishGame(int winner, int lead, int leaver = 0);
    Xml settle(int winner, int lead, int leaver);
    Xml resultXml(const Xml& money) const;
    void reopen();

    // GameTableSnapshot.cpp
    Account accountOf(const Seat& seat) const;
    Xml seatXml(const Seat& seat) const;
    void addHistory(Xml& xml, int team) const;
    Xml teamXml(int team, const Seat& viewer) const;
    std::string_view stateWord(const Seat& viewer) const;
    Xml snapshotFor(const Seat& viewer) const;

    Context& _context;
    Shuffler& _shuffler;
    const std::string _jid;
    const TableKind _kind;
    const Stake _stake;
    const std::string _code;
    std::deque<Seat> _seats;

    Phase _phase = Phase::Waiting;
    bool _inGame = false;
    std::vector<Round> _rounds;
    Deal _deal;
    std::optional<Turn> _turn;
    Play _lastPlayed;
    Play _lastReceived;
    /// What the table does next by itself. There is never more than one such thing.
    Timer _next;
};

} // namespace server
