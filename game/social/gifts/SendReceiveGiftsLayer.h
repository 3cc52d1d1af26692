// The screen on which friends send and receive gifts.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "model/records/GiftRecords.h"

struct Invite;

class SendReceiveGiftsLayer : public engine::Layer {
public:
    static SendReceiveGiftsLayer* createSendReceiveGiftsLayer();
    bool getIsSendSelected() const;
    void sendGiftsCallback();
    void receivedGiftsCallback();
    engine::TableView* getTableView() const;
    void refreshTableView();
    void refreshReceivedGiftList();
    void onInviteFriendOnFacebookCallback(const Invite& invite, const SendGiftPlayerDetailsStruct& gift);
    void onInviteFriendsOnFacebookCallback(const Invite& invite, const std::vector<SendGiftPlayerDetailsStruct>& gifts);
    void updateListOnAcceptActionSuccess(const SendGiftsStruct& reply);
    void updateListOnApprequestSuccess(const std::vector<std::string>& ids);
    bool giftRequestPending = false;
};
