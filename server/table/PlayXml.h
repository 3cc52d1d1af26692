// Cards, piles and moves on the wire.
#pragma once

#include "server/table/Play.h"
#include "server/wire/Request.h"
#include "server/wire/Xml.h"

namespace server {

/// Adds a `card` for each.
Xml& addCards(Xml& parent, const Cards& cards);
Xml cardsXml(std::string_view name, const Cards& cards);
Xml pileXml(const Pile& pile);

/// Adds the steps, and `earned` or else what the pile becomes.
Xml& addPlay(Xml& parent, const Play& play);
/// Whatever isn't a card is read as one that doesn't exist.
Play readPlay(const Request& request);

} // namespace server
