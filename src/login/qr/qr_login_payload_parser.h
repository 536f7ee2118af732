// Tells whether the text of a QR code is a login code, and of which kind.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

enum class QrLoginPayloadType { None, AccountToken, HandoffCode, BrumfellAccessToken };

struct QrLoginPayload {
  bool IsValid() const { return type != QrLoginPayloadType::None && !value.empty(); }
  bool operator==(const QrLoginPayload&) const = default;

  QrLoginPayloadType type = QrLoginPayloadType::None;
  std::string value;
};

namespace QrLoginPayloadParser {

// The payload is not valid when the text is no login code.
QrLoginPayload TryParse(std::string_view rawPayload);

}  // namespace QrLoginPayloadParser

}  // namespace wendle
