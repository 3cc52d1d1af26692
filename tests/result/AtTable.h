// A player seated at a full table of the local server, and results made by hand for its players.
#pragma once

#include "game/Game.h"
#include "mirror/VexloGameUiData.h"
#include "screens/result/VexloResultLayer.h"
#include "table/layer/GamePlayLayer.h"

#include <gmock/gmock.h>

class AtTable : public test::Game {
public:
    AtTable(bool baazi, int players, engine::Size frameSize = engine::View::kDefaultFrameSize)
        : Game({.frameSize = frameSize}) {
        app().joinVexloGame(baazi, players, false);
        const auto dealing = [this] {
            const auto table = hooks().table(me());
            return table && table->phase == server::Phase::Bidding && app().getGamePlayLayer();
        };
        if (!runUntil(dealing))
            throw std::runtime_error("No table:\n" + describe());
        run(1);
        _table = *hooks().table(me());
    }

    VexloGameUiData& twin() { return *app().getGamePlayLayer()->getTwin(); }
    /// The player's own seat is 0, his partner's 2.
    std::string idAt(int seat) { return _table.seats.at(seat).player; }
    PlayerInfo& infoAt(int seat) { return *app().getGamePlayLayer()->getPlayerInfo(idAt(seat)); }

    /// Without a winner. In round N blue has scored 10 N and red N, with a zirn in every second round.
    VexloGameResultStruct roundResult(int rounds) {
        VexloGameResultStruct result;
        result.from = _table.jid;
        result.current_round = rounds;
        result.start = AppCore::GetUTCTimeIntervalSince1970InSeconds();
        result.end = result.start + 5;
        result.teams.resize(2);
        for (int seat = 0; seat < std::ssize(_table.seats); ++seat)
            result.teams[seat % 2].players.push_back({seat + 1, idAt(seat)});

        ResultTeamInfo& blue = result.teams[0];
        ResultTeamInfo& red = result.teams[1];
        for (int round = 1; round <= rounds; ++round) {
            blue.rounds[round] = {std::to_string(10 * round), "0"};
            red.rounds[round] = {std::to_string(round), round % 2 == 0 ? "1" : "0"};
        }
        blue.earned = {"52", "51", "49", "48", "45", "44", "40", "23", "1", "14", "27"};
        red.earned = {"50", "47", "46"};
        blue.roundpoints = "62";
        blue.totalpoints = "140";
        red.roundpoints = "88";
        red.roundzirn = "1";
        red.totalpoints = "95";
        red.totalzirn = "2";
        return result;
    }

    /// `winner` is 0 for the player's team, 1 for the other, and kNoWinner for a tie.
    VexloGameResultStruct gameResult(int winner, const std::string& chips = "1200") {
        VexloGameResultStruct result = roundResult(3);
        result.winner = winner;
        result.tied = winner == VexloGameResultStruct::kNoWinner;
        for (int team = 0; team < 2 && !result.tied; ++team) {
            result.teams[team].isWinner = team == winner;
            for (const ResultPlayerInfo& player : result.teams[team].players) {
                ResultWinLossInfo& money = result.players[player.playerid];
                (team == winner ? money.moneywon : money.moneylose) = chips;
            }
        }
        return result;
    }

    /// In place of the one before.
    VexloResultLayer* showResult(const VexloGameResultStruct& result) {
        if (auto* before = find<VexloResultLayer>())
            before->removeFromParent();
        app().createAndShowResult(result);
        step();
        return find<VexloResultLayer>();
    }

    /// The texts under `root` that no list scrolls, as far as they leave the screen or run into one another.
    static std::vector<std::string> misplacedTexts(engine::Node* root) {
        std::vector<std::pair<std::string, engine::Rect>> seen;
        std::vector<std::string> faults;
        const auto* list = find<engine::TableView>(root);
        for (const engine::Label* label : findAll<engine::Label>(root)) {
            if (list && label->isDescendantOf(list))
                continue;
            const engine::Rect box = label->getWorldBox();
            const engine::Rect screen({}, engine::visibleSize());
            if (!screen.contains(box.origin) || !screen.contains({box.maxX(), box.maxY()}))
                faults.push_back(label->getString() + " is off screen");
            for (const auto& [text, other] : seen)
                if (const engine::Size shared = box.intersection(other).size; shared.width > 1 && shared.height > 4)
                    faults.push_back(label->getString() + " overlaps " + text);
            seen.emplace_back(label->getString(), box);
        }
        return faults;
    }

private:
    server::TableView _table;
};
