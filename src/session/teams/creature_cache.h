// The account's creatures, and the list of enlisted ones with the copy that the enlisting screen edits.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "base/service.h"
#include "data/catalogue/progress_records.h"
#include "data/records/creature/zibo.h"

namespace wendle {

class CreatureCache : public Service<CreatureCache> {
 public:
  static void SetZiboList(std::vector<Ref<Zibo>> ziboList);
  static std::vector<Ref<Zibo>> GetZiboList() { return Instance().fullZiboList_; }
  static std::vector<Ref<Zibo>> GetZiboListWithoutStarterZibos();
  static Ref<Zibo> GetZiboById(const std::string& ziboId);
  // Leaves out the ids that name no creature.
  static std::vector<Ref<Zibo>> GetZibosByIds(const std::vector<std::string>& ziboIds);

  // Applies the progress that the server reports for a creature or for one of its parts.
  static void UpdateZiboInList(const Ref<const ZiboExtDataObj>& extData);
  static void UpdateZiboInList(const Ref<const ZiboPartExtDataObj>& partExtData);
  // A blank id removes the morph.
  static void UpdateZiboMorphIdInList(const std::string& ziboId, const std::string& partType, std::string morphId);

  // Both lists are sorted as texts.
  static void SetEnlistedZibos(const std::vector<Ref<Zibo>>& enlistedZibos);
  static void ResetEditEnlistedZiboIds();
  static std::vector<std::string> GetEditEnlistedZiboIds() { return Instance().editEnlistedZiboIds_; }
  static bool AddZiboIdToEditEnlistedZiboIds(const std::string& ziboId);
  static bool RemoveZiboIdFromEditEnlistedZiboIds(const std::string& ziboId);
  static bool IsEnlistZiboIdsEdited();

 private:
  std::vector<Ref<Zibo>> fullZiboList_;
  std::vector<std::string> enlistedZiboIds_;
  std::vector<std::string> editEnlistedZiboIds_;
};

}  // namespace wendle
