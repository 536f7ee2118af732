// A public resolver's answer to a DNS query, read by the connectivity diagnostics.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace wendle {

struct DNSAnswer {
  std::string name;
  int type = 0;
  std::string TTL;
  std::string data;
  RECORD_FIELDS(name, type, TTL, data)
};

struct DNSResponse {
  std::vector<DNSAnswer> Answer;
  RECORD_FIELDS(Answer)
};

}  // namespace wendle
