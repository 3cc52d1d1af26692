// The result of a deal or of a whole game.
#pragma once

#include "model/records/ResultRecords.h"
#include "protocol/XmppListenerTask.h"

namespace VexloJabber {

/// Each team's score and each player's chips and experience.
class GameResultsListenerTask : public buzz::XmppListenerTask<VexloGameResultStruct> {
public:
    GameResultsListenerTask();
    std::unique_ptr<VexloGameResultStruct> ExtractFromPacket(const buzz::XmlElement* iq) override;
};

} // namespace VexloJabber
