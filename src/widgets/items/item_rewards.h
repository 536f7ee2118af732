// What the reward popup shows after an item changed: the rewards of a reply, or the one item that came back.
#pragma once

#include <string_view>

#include "base/ref.h"
#include "data/records/account/account_item.h"

namespace wendle {

class ObtainedController;

// The first item of a reply, in the order that the server sent them, that has an id and a kind; none for an absent
// reply or list.
Ref<AccountItemObj> FirstObtained(const Ref<GenericItemResponseData>& data);
// The catalogue's name of a rank, empty for one that it does not name.
std::string RankNameOf(int rank);
// The value of the item's "Grade" entry, empty without one.
std::string GradeText(const AccountItemObj& item);

// The reply's rewards under the title, which an empty one leaves as it was.
void ShowRewards(ObtainedController& popup, const Ref<GenericItemResponseData>& data, std::string_view title = {},
                 bool shine = false);
// The one changed item as a piece of equipment with its grade, with the shine.
void ShowChangedItem(ObtainedController& popup, const AccountItemObj& item, std::string_view title);

}  // namespace wendle
