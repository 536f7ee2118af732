/*
 * Sends the requests that refine, craft, transfer and morph, each posted to its endpoint with its
 * request record unchanged. Four of them store their reply in an APIHelper field and spend
 * something, which their SPENDS options declare. The extraction differs: its endpoint has a reader
 * and a failure handler in place of a field, and its callback is handed the reply itself.
 */
#include "api/features/spirit_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

// Whatever went wrong, the server may have done the extraction.
Ref<ExtractMorphPartResponse> Unconfirmed(const std::string& /*cause*/) {
  return Failure<ExtractMorphPartResponse>(
      "Unable to confirm extraction. Refresh your account or log in again to see the result.");
}

// The reply type is spelled out because no APIHelper field is given. With a single try, an unclear
// failure does not send the extraction a second time; `fail` turns it into a reply that asks for a
// refresh.
constexpr Endpoint<ExtractMorphPartResponse> EXTRACT_MORPH_PART{
    .path = "extract-morph-part",
    .options = {.tries = 1, .timeoutSeconds = API_REQUEST_TIMEOUT_SECONDS, .isLogged = false},
    .read = ReadRequired<ExtractMorphPartResponse>,
    .fail = Unconfirmed,
};

constexpr Endpoint REFINE_SPIRIT{"refine-spirit", &APIHelper::refineSpiritResponse, SPENDS};
constexpr Endpoint CRAFT_SCROLL{"craft-scroll", &APIHelper::craftScrollResponse, SPENDS};
constexpr Endpoint TRANSFER_EXP{"transfer-exp", &APIHelper::transferExpResponse, SPENDS};
constexpr Endpoint MORPH_PART{"morph-part", &APIHelper::morphPartResponse, SPENDS};

}  // namespace

void SpiritCalls::RefineSpirit(const GenericZiboRequest& request, const Callback& callback) {
  Post(REFINE_SPIRIT, request, callback);
}

void SpiritCalls::CraftScroll(const GenericZiboRequest& request, const Callback& callback) {
  Post(CRAFT_SCROLL, request, callback);
}

void SpiritCalls::TransferExp(const TransferExpRequest& request, const Callback& callback) {
  Post(TRANSFER_EXP, request, callback);
}

void SpiritCalls::MorphPart(const MorphPartRequest& request, const Callback& callback) {
  Post(MORPH_PART, request, callback);
}

void SpiritCalls::ExtractMorphPart(const ExtractMorphPartRequest& request,
                                   const CallbackOf<Ref<ExtractMorphPartResponse>>& callback) {
  Post(EXTRACT_MORPH_PART, request, callback);
}

}  // namespace wendle
