// The getters of replies that attach the catalogue's entries to the records they hand out.
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/replies/creature_replies.h"
#include "data/records/replies/dojo_replies.h"

namespace wendle {
namespace {

template <class Record>
std::vector<Ref<Record>> Linked(std::vector<Ref<Record>> records) {
  ZiboDatabaseHelper::FetchDatabase(records);
  return records;
}

}  // namespace

std::vector<Ref<Zibo>> GetZiboListResponse::GetZiboList() const { return Linked(data); }

std::vector<Ref<Zibo>> GetZiboListResponseData::GetZiboList() const { return Linked(data); }

std::vector<Ref<Zibo>> GetZiboBriefListResponse::GetRawZiboList() const {
  return data.OrEmpty().zibos.OrEmpty().results;
}

std::vector<Ref<Zibo>> GetZiboBriefListResponse::GetZiboList() const { return Linked(GetRawZiboList()); }

Ref<Zibo> GetZiboDetailResponse::GetZibo() const {
  if (data) ZiboDatabaseHelper::FetchDatabase(std::vector{data});
  return data;
}

std::vector<Ref<GymObj>> GetGymListResponse::GetGymList() const { return Linked(data); }

std::vector<Ref<GymOwnerSessionObj>> GetGymOwnerSessionsResponse::GetGymOwnerSessionList() const {
  return Linked(data);
}

}  // namespace wendle
