#include "platform/curl/loadable/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <new>
#include <utility>

#include "platform/c_handle.h"
#include "platform/lost_answer.h"
#include "platform/url.h"

namespace wendle {
namespace {

// The largest honest answer, a market of 50,000 listings, takes some 60 MB; its parse then bounds what it may cost.
constexpr std::size_t MAX_BODY_BYTES = std::size_t{256} << 20;
constexpr long MAX_REDIRECTS = 5;

bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char character) { return character < ' ' || character == '\x7f'; });
}

HttpOutcome OutcomeOf(CURLcode failure) {
  const bool unusable =
      failure == CURLE_BAD_CONTENT_ENCODING || failure == CURLE_WRITE_ERROR || failure == CURLE_FILESIZE_EXCEEDED;
  return unusable ? HttpOutcome::DataProcessingError : HttpOutcome::ConnectionError;
}

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(CURLM* multi, HttpRequest request) : multi_(multi), request_(std::move(request)) {
    if (!easy_) throw std::bad_alloc();
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PREREQFUNCTION, &CurlTransfer::BeforeSending);
    Set(CURLOPT_PREREQDATA, this);
    SetAddress();
    SetLimits();
    SetContent();
    curl_multi_add_handle(multi_, easy_.get());
  }

  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer() override { curl_multi_remove_handle(multi_, easy_.get()); }

  bool IsDone() const override { return done_; }
  const HttpResponse& Response() const override { return response_; }
  HttpResponse TakeResponse() override { return std::move(response_); }

  float Progress() const override {
    if (done_) return 1;
    const auto total = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    const auto arrived = Get<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
    return total > 0 ? std::min(static_cast<float>(arrived) / static_cast<float>(total), 1.0F) : 0;
  }

  void Finish(CURLcode result) {
    done_ = true;
    if (stoppedRepeat_) {
      response_ = HttpResponse::Failed(HttpOutcome::ConnectionError, HTTP_NOT_SENT_AGAIN);
      return;
    }
    response_ = result == CURLE_OK ? HttpResponse::Answered(static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)),
                                                            std::move(body_), ReceivedHeaders())
                                   : HttpResponse::Failed(OutcomeOf(result), curl_easy_strerror(result));
  }

 private:
  template <typename T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  template <typename T>
  T Get(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(easy_.get(), info, &value);
    return value;
  }

  void SetAddress() {
    const auto url = Url::Parse(request_.url);
    Set(CURLOPT_URL, url ? request_.url.c_str() : "");
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (url && url->IsLoopback()) Set(CURLOPT_PROXY, "");

    // A redirect would carry the session's headers to whichever host it names, so only bare requests follow one, and
    // only reads: what answers a change is the redirect itself.
    Set(CURLOPT_FOLLOWLOCATION, request_.headers.empty() && request_.isRead ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, url && url->scheme == "https" ? "https" : "http,https");
  }

  void SetLimits() {
    Set(CURLOPT_TIMEOUT, long{TimeLimitSeconds(request_)});
    Set(CURLOPT_CONNECTTIMEOUT, long{HttpClient::CONNECT_LIMIT_SECONDS});
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, long{HttpClient::SILENCE_LIMIT_SECONDS});
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would stall the frame until a hanging name look-up returns.
    // An answer that announces more is refused before a byte of it is held; one that does not is cut off as it
    // passes the limit.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
  }

  void SetContent() {
    Set(CURLOPT_ACCEPT_ENCODING, "");
    if (request_.method == HttpMethod::Post) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
      AddHeaderLine("Expect:");
    }
    for (const auto& [name, value] : request_.headers) {
      if (HasControlCharacter(name) || HasControlCharacter(value)) continue;
      AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    }
    Set(CURLOPT_HTTPHEADER, headerLines_.get());
  }

  void AddHeaderLine(const std::string& line) {
    curl_slist* lines = curl_slist_append(headerLines_.get(), line.c_str());
    if (!headerLines_) headerLines_.reset(lines);
  }

  std::vector<HttpHeader> ReceivedHeaders() const {
    constexpr int LAST_REQUEST = -1;
    std::vector<HttpHeader> headers;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, LAST_REQUEST, header))) {
      headers.push_back({header->name, header->value});
    }
    return headers;
  }

  // Called each time the request is about to go out, on a new connection or a kept one. The library sends it again by
  // itself when a kept connection closes before a byte of the answer, which the server may have acted on: a read goes
  // out again, anything else is stopped there and reported as a lost answer.
  static int BeforeSending(void* transfer, char* /*toAddress*/, char* /*fromAddress*/, int /*toPort*/,
                           int /*fromPort*/) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (self.request_.isRead || self.sends_++ == 0) return CURL_PREREQFUNC_OK;
    self.stoppedRepeat_ = true;
    return CURL_PREREQFUNC_ABORT;
  }

  static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* transfer) {
    std::string& body = static_cast<CurlTransfer*>(transfer)->body_;
    if (body.size() + count > MAX_BODY_BYTES) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  HttpRequest request_;
  CHandle<curl_slist, curl_slist_free_all> headerLines_;
  CHandle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string body_;
  HttpResponse response_;
  int sends_ = 0;
  bool stoppedRepeat_ = false;
  bool done_ = false;
};

}  // namespace

struct CurlHttpClient::Connections {
  CHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

// The TLS library is started with the first request: the title sends none, and need not wait for it.
CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
  if (!connections_) return;
  connections_.reset();
  curl_global_cleanup();
}

std::unique_ptr<HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
  if (!connections_) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    connections_ = std::make_unique<Connections>();
  }
  return std::make_unique<CurlTransfer>(connections_->multi.get(), std::move(request));
}

void CurlHttpClient::Update() {
  if (!connections_) return;
  CURLM* multi = connections_->multi.get();
  int remaining = 0;
  curl_multi_perform(multi, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
  }
}

}  // namespace wendle
