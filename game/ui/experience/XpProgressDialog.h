// What a won game brought: the experience, the way to the next level, its reward, and the bonus on purchases.
#pragma once

#include "model/records/ResultRecords.h"
#include "ui/kit/ModalLayer.h"

/// The caller adds it to the scene. Any tap closes it, and so does the back key.
class XpProgressDialog : public ModalLayer {
public:
    /// A text of the result that is no number counts as 0.
    static XpProgressDialog* createXpProgressDialog(const ResultWinLossInfo& result);
    explicit XpProgressDialog(ResultWinLossInfo result);

    void onEnter() override;
    void backButton() override;

private:
    void createBackground();
    void createComponents();
    void createCloseButton();
    void acceptTouches();

    /// Always half full: only its numbers tell the progress.
    engine::Node* createProgressbar(int target, int progress) const;
    /// A white and a yellow text that meet in the middle of that width.
    static engine::Node* createCustomisedText(float width, const std::string& left, const std::string& right);
    void addRewardRow(float left, float top);
    void addBonusTag(engine::Vec2 leftEnd);

    const ResultWinLossInfo _result;
    engine::NineSlice* _background = nullptr;
};
