// What the reward popup shows after an item changed: the rewards of a reply, or the one item that came back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "data/records/account/account_item.h"
#include "data/records/enums/item_enums.h"

namespace wendle {

class ObtainedController;

// Whether a record of a reply is an item: it has an id and a kind. An empty record has no stack in the cache, and the
// popup would show a blank box for it.
bool IsObtainedItem(const AccountItemObj& item);
// Whether the catalogue's kind of the item, its own or found by its id, is of the type.
bool IsOfType(const AccountItemObj& item, ItemBaseType type);
// The first item of a reply, in the order that the server sent them; none for an absent reply or list.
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

// The morph scrolls among `pieces` that teach a part, in their order.
std::vector<Ref<AccountItemObj>> TeachingScrolls(const std::vector<Ref<AccountItemObj>>& pieces);
// A craft or a merge of scrolls, under "SCROLL CRAFTED": each scroll by the name of the part that it teaches, then each
// item of `besides` by the name of its kind.
void ShowScrollsCrafted(ObtainedController& popup, const std::vector<Ref<AccountItemObj>>& scrolls,
                        const std::vector<Ref<AccountItemObj>>& besides = {});

// What an upgrade changes of a piece, its kind and its entries, written so that two can be compared: a paid roll that
// failed leaves it as it was.
std::string PieceState(const AccountItemObj& item);
// Whether the piece as the cache holds it now differs from what it was as the upgrade was sent.
bool IsUpgraded(const Ref<AccountItemObj>& now, const std::string& before);
// The piece as the cache holds it now, under "Success", when it is upgraded; false, and nothing shown, when not.
bool ShowUpgraded(ObtainedController& popup, const Ref<AccountItemObj>& now, const std::string& before);

}  // namespace wendle
