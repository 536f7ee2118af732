// The calls that refine, morph and transfuse one creature.
#pragma once

#include "base/callback.h"
#include "data/records/replies/creature_replies.h"
#include "data/records/requests/forge_requests.h"

namespace wendle {

struct SpiritCalls {
  static void RefineSpirit(const GenericZiboRequest& request, const Callback& callback);
  static void CraftScroll(const GenericZiboRequest& request, const Callback& callback);
  static void TransferExp(const TransferExpRequest& request, const Callback& callback);
  static void MorphPart(const MorphPartRequest& request, const Callback& callback);
  // Tried once and stored nowhere; the callback always receives a reply.
  static void ExtractMorphPart(const ExtractMorphPartRequest& request,
                               const CallbackOf<Ref<ExtractMorphPartResponse>>& callback);

  Ref<GenericResponse> refineSpiritResponse;
  Ref<GenericItemResponse> craftScrollResponse;
  Ref<TransferExpResponse> transferExpResponse;
  Ref<GenericResponse> morphPartResponse;
};

}  // namespace wendle
