// A request and its answer, apart from any socket.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wendle::devserver {

enum class Method { Get, Post };

namespace Status {
inline constexpr int OK = 200;
inline constexpr int SEE_OTHER = 303;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
inline constexpr int RANGE_NOT_SATISFIABLE = 416;
inline constexpr int SERVER_ERROR = 500;
inline constexpr int SERVICE_UNAVAILABLE = 503;
}  // namespace Status

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  Method method = Method::Get;
  std::string target;  // The path and the query, still escaped.
  Headers headers;
  std::string body;

  std::string Path() const;
  // Both answer the first value of that name, or the empty text.
  std::string Query(std::string_view name) const;
  std::string Header(std::string_view name) const;
};

struct Response {
  int status = Status::OK;
  std::string contentType = "application/json";
  Headers headers;
  std::string body;

  static Response Text(int status, std::string text);
  static Response Redirect(std::string address);
};

}  // namespace wendle::devserver
