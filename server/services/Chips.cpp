#include "server/services/Services.h"

#include "xmpp/Encoding.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

namespace server::services {
namespace {

constexpr std::size_t kPopularProduct = 1;
constexpr std::int64_t kTutorialChips = 500;

const demo::Product* productOf(const std::string& purchase) {
    rapidjson::Document json;
    // Iterative, so that deep nesting can't overflow the stack.
    json.Parse<rapidjson::kParseIterativeFlag>(purchase.data(), purchase.size());
    if (json.HasParseError() || !json.IsObject())
        return nullptr;
    const auto id = json.FindMember("productId");
    return id != json.MemberEnd() && id->value.IsString() ? demo::findProduct(id->value.GetString()) : nullptr;
}

} // namespace

void pushMoney(Context& context, const std::string& player, const std::string& message) {
    const Account account = context.accounts.get(player);
    Xml push = query("zirn:iq:updatemoney");
    push.add("money", account.chips)
        .add("level", account.level())
        .add("xplevel", account.level())
        .add("targetxp", Account::kExperiencePerLevel)
        .add("progressxp", account.progress());
    if (!message.empty())
        push.flag("showmessage").add("message", message);
    context.push(player, push);
}

void sendProducts(Context& context, const Request& request) {
    Xml reply = query(request.ns());
    for (const demo::Product& product : demo::products())
        reply.add(
            Xml("product").add("productid", product.id).add("oldvalue", product.chips).add("newvalue", product.chips));
    reply.add("popular", demo::products()[kPopularProduct].id).add("bestbuy", demo::products().back().id);
    context.clients.reply(request, reply);
}

void redeemReceipt(Context& context, const Request& request) {
    const std::string purchase = talk_base::decodeBase64Strict(request.text("token")).value_or("");
    const demo::Product* product = productOf(purchase);
    if (!product)
        throw Refusal("This receipt is not for a product of the shop.");
    if (!context.accounts.redeem(request.player, purchase, product->chips))
        throw Refusal("This purchase has already been credited.", Refusal::kConflict);

    context.clients.reply(
        request, query(request.ns()).add("token", request.text("token")).add("signature", request.text("signature")));
    pushMoney(context, request.player, fmt::format("Thank you! {} are yours.", product->title));
}

void rewardVideo(Context& context, const Request& request) {
    context.accounts.credit(request.player, demo::kVideoChips);
    context.clients.reply(request, query(request.ns()).add("chips", demo::kVideoChips));
    pushMoney(context, request.player, fmt::format("You have earned {} free chips!", demo::kVideoChips));
}

void rewardTutorial(Context& context, const Request& request) {
    context.clients.reply(request, query(request.ns()));
    if (context.accounts.redeem(request.player, "tutorial of " + request.player, kTutorialChips))
        pushMoney(context, request.player, ""); // No pop-up: the player is on the way to a first table.
}

} // namespace server::services
