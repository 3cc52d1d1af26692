/*
 * Sits between the local server and the client through a filter on the game's hooks, so that a
 * seeded share of the outgoing stanzas is dropped, doubled, delayed or mutated. The same filter
 * remembers pushes and the latest table even while hostility is off, and out-of-turn pushes are
 * drawn from that store. The rolls come from the run's shared dice, so a change in their number
 * shifts all that follows.
 */
#include "Saboteur.h"

#include "base/Settings.h"

namespace soak {

using buzz::XmlElement;

namespace {

constexpr int kLongestDelayMillis = 8000;

/// Pushes that the local server sends seldom or never.
constexpr std::pair<const char*, const char*> kRarePushes[] = {
    {"ulmek:game:adminmessage", "<message>Hello</message><type>important</type><link>http://127.0.0.1:1/</link>"},
    {"ulmek:game:adminmessage", "<message>Like it?</message><type>rate_us</type>"},
    {"ulmek:game:adminmessage", "<message>Running low</message><type>buy_chips</type>"},
    {"ulmek:game:deeplink", "<deeplink>ulmekvexlo://vexlo?delete_account_request=true</deeplink>"},
    {"ulmek:game:deeplink", "<deeplink>ulmekvexlo://vexlo?open_send_receive_gift_dialog=true</deeplink>"},
    {"ulmek:game:deeplink", "<deeplink>ulmekvexlo://vexlo?open_webview_inside=../decoy.png</deeplink>"},
    {"ulmek:game:deeplink", "<deeplink>ulmekvexlo://vexlo?play_private=123456</deeplink>"},
    {"zirn:iq:refreshGiftList", ""},
    {"zirn:iq:deactive", ""},
    {"zirn:iq:updatemoney", "<money>900</money><level>3</level><xplevel>3</xplevel><targetxp>100</targetxp>"
                            "<progressxp>40</progressxp><showmessage/><message>A present</message>"},
    {"zirn:iq:accountdeletion", "<message>Gone in %s.</message><time>600</time>"
                                "<button2><buttontext>Keep account</buttontext></button2>"
                                "<button2><buttontext>OK</buttontext></button2>"},
    {"zirn:iq:updateseat", "<seat index='2'><player>other@guest.vexlo.test</player><name>Other</name>"
                           "<level>2</level><money>500</money></seat>"},
};

/// These have the most fields to spoil, so they get more than their share.
constexpr const char* kRichPushes[] = {"zirn:iq:sync", "zirn:iq:sync", "zirn:iq:result", "zirn:iq:moverecv"};

/// A deal is mostly these. Spoiling them as often as the rest would never let one reach its end.
bool isFrequent(std::string_view kind) {
    return kind == "zirn:iq:turn" || kind == "zirn:iq:moverecv" || kind == "zirn:iq:move" || kind == "google:relay" ||
           kind == "game:iq:activetable" || kind == "game:iq:joinactivetable";
}

} // namespace

Saboteur::Saboteur(test::Game& game, Dice& dice, const std::filesystem::path& outside)
    : _game(game), _dice(dice), _mutator(dice, outside, game.server().webAddress()),
      _table("table1@" + base::Settings::text("domains.game")) {
    // The pushes are written with the _table from the initializer, so that must be set by now.
    rememberRarePushes();
    _game.hooks().setFilter([this](server::Outgoing& stanza) { tamperWith(stanza); });
}

Saboteur::~Saboteur() {
    // The filter holds this, so it must be gone before the members are.
    _game.hooks().setFilter({});
}

void Saboteur::rememberRarePushes() {
    // The number keeps recurring kinds apart, as in ulmek:game:adminmessage#0 and #1, and keeps a
    // real push, stored under its bare kind, from replacing them.
    for (const auto& [kind, fields] : kRarePushes)
        _pushes[fmt::format("{}#{}", kind, _pushes.size())] =
            fmt::format("<iq type='set' id='rare' from='{}'><query xmlns='{}'>{}</query></iq>", _table, kind, fields);
    _pushes["message"] = fmt::format("<message type='chat' from='{}/other'><body>Well played</body></message>", _table);
}

void Saboteur::tamperWith(server::Outgoing& stanza) {
    const XmlElement valid = XmlElement::parse(stanza.xml);
    // Stored before any tampering, so a replay starts from the valid text.
    if (valid.attr("type") == "set")
        _pushes[stanza.kind] = stanza.xml;
    if (stanza.kind == "zirn:iq:sync")
        _table = valid.attr("from");
    // An honest server rolls nothing. A hostile one touches one in six of the frequent kinds and
    // one in two of the rest.
    if (!_hostile || !_dice.oneIn(isFrequent(stanza.kind) ? 6 : 2))
        return;

    // Of the 20 values, 0 drops, 1 and 2 repeat, 3 and 4 hold back, and the other 15 mutate.
    const int roll = _dice.below(20);
    if (roll == 0) {
        note("dropped", stanza.kind);
        stanza.drop = true;
    } else if (roll < 3) {
        note("repeated", stanza.kind);
        stanza.xml += std::string(stanza.xml);
    } else if (roll < 5) {
        trace(fmt::format("server: holding back {}", stanza.kind));
        stanza.delay = std::chrono::milliseconds(1 + _dice.below(kLongestDelayMillis));
        _heldBack.push_back(stanza);
    } else {
        stanza.xml = spoil(stanza.kind, stanza.xml);
    }
}

void Saboteur::spoilNextLogin() {
    // Hostility is looked up when the login is rewritten, not when this is called.
    _game.hooks().rewriteNext("login", [this](const std::string& xml) { return _hostile ? spoil("login", xml) : xml; });
}

void Saboteur::pushOutOfTurn() {
    const std::vector<std::string> players = _game.hooks().players();
    auto chosen = _pushes.find(_dice.pick(kRichPushes));
    // The rich kind may not have been sent yet. The constructor's entries keep the store from
    // being empty, which below relies on.
    if (chosen == _pushes.end() || _dice.oneIn(2))
        chosen = std::next(_pushes.begin(), _dice.below(_pushes.size()));
    const auto& [kind, xml] = *chosen;
    XmlElement push = XmlElement::parse(xml);
    // The part after the table stays: table1@host/other becomes _table with /other. Without a
    // slash, find gives npos, which min cuts to the length, since substr throws beyond it.
    if (const std::string from = push.attr("from"); from.starts_with("table"))
        push.setAttr("from", _table + from.substr(std::min(from.find('/'), from.size())));
    // Only what reaches someone counts. The dice roll alike either way, so that the rest of the run doesn't hang on it.
    if (players.empty())
        trace(fmt::format("server: out-of-turn {}, with nobody to hear it", kind));
    else
        note("out-of-turn", kind);
    std::string text = push.Str();
    // Three in four are spoiled. With no players, mutate is called directly, which leaves the
    // tallies alone. The kind loses its number, so zirn:iq:deactive#8 counts as zirn:iq:deactive.
    if (!_dice.oneIn(4))
        text = players.empty() ? _mutator.mutate(text) : spoil(kind.substr(0, kind.find('#')), text);
    for (const std::string& player : players)
        _game.hooks().sendRaw(player, text);
}

void Saboteur::clearTraffic() {
    std::vector<server::Traffic> sent = _game.hooks().sent();
    std::erase_if(_heldBack, [&](const server::Traffic& held) {
        const auto out = std::ranges::find_if(
            sent, [&](const server::Traffic& one) { return one.player == held.player && one.xml == held.xml; });
        if (out == sent.end())
            return false;
        // Each record accounts for one held stanza. Of two equal ones with a single record, the
        // second stays held for a later call.
        sent.erase(out);
        ++_deeds["overtaken"];
        return true;
    });
    _game.hooks().clearTraffic();
}

std::string Saboteur::spoil(const std::string& kind, const std::string& xml) {
    note("mutated", kind);
    ++_kinds[kind];
    return _mutator.mutate(xml);
}

void Saboteur::note(const std::string& deed, const std::string& kind) {
    ++_deeds[deed];
    trace(fmt::format("server: {} {}", deed, kind));
}

} // namespace soak
