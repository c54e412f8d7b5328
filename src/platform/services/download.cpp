#include "platform/services/download.hpp"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

/// The functions of libcurl that a download needs.
class Curl {
    // These two come first, because the functions are looked up as they are initialised.
    void* _library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    bool _isWhole = _library != nullptr;

    template <class Function>
    Function* Find(const char* name) {
        void* symbol = _library ? dlsym(_library, name) : nullptr;
        _isWhole = _isWhole && symbol;
        return reinterpret_cast<Function*>(symbol);
    }

public:
#define QUILLANE_CURL_FUNCTION(member, name) decltype(name)* const member = Find<decltype(name)>(#name)
    QUILLANE_CURL_FUNCTION(GlobalInit, curl_global_init);
    QUILLANE_CURL_FUNCTION(EasyInit, curl_easy_init);
    QUILLANE_CURL_FUNCTION(EasyCleanup, curl_easy_cleanup);
    QUILLANE_CURL_FUNCTION(SetOption, curl_easy_setopt);
    QUILLANE_CURL_FUNCTION(GetInfo, curl_easy_getinfo);
    QUILLANE_CURL_FUNCTION(ErrorText, curl_easy_strerror);
    QUILLANE_CURL_FUNCTION(MultiInit, curl_multi_init);
    QUILLANE_CURL_FUNCTION(MultiCleanup, curl_multi_cleanup);
    QUILLANE_CURL_FUNCTION(AddHandle, curl_multi_add_handle);
    QUILLANE_CURL_FUNCTION(RemoveHandle, curl_multi_remove_handle);
    QUILLANE_CURL_FUNCTION(Perform, curl_multi_perform);
    QUILLANE_CURL_FUNCTION(ReadResult, curl_multi_info_read);
#undef QUILLANE_CURL_FUNCTION

    const bool IsUsable = _isWhole && GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

const Curl& Library() {
    static const Curl curl;
    return curl;
}

void Check(CURLcode code) {
    if (code != CURLE_OK) {
        throw std::runtime_error(Library().ErrorText(code));
    }
}

void Check(CURLMcode code) {
    Check(code == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT);
}

/// Taking less than was offered ends the transfer with a write error.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (count > Download::LargestBody - body.size()) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

} // namespace

struct Download::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        Library().RemoveHandle(Multi, Easy);
        Library().EasyCleanup(Easy);
        Library().MultiCleanup(Multi);
    }

    template <class Value>
    void Set(CURLoption option, Value value) const {
        Check(Library().SetOption(Easy, option, value));
    }

    CURLM* const Multi = Library().MultiInit();
    CURL* const Easy = Library().EasyInit();
    std::string Body;
};

bool LoadDownloadLibrary() {
    return Library().IsUsable;
}

Download::Download(const std::string& address, long timeoutMilliseconds) {
    if (!LoadDownloadLibrary()) {
        throw std::runtime_error("libcurl cannot be loaded");
    }
    _transfer = std::make_unique<Transfer>();
    Transfer& transfer = *_transfer;
    transfer.Set(CURLOPT_URL, address.c_str());
    transfer.Set(CURLOPT_PROTOCOLS_STR, "https,http,file");
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.Set(CURLOPT_MAXREDIRS, 5L);
    // A server must lead neither to a local file nor away from a checked connection.
    transfer.Set(CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "https,http" : "https");
    transfer.Set(CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    // Giving up would otherwise wait for a name lookup that hangs.
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);
    transfer.Set(CURLOPT_WRITEFUNCTION, &Receive);
    transfer.Set(CURLOPT_WRITEDATA, &transfer.Body);

    // The system's folder of certificates is read one at a time as needed, but its bundle all at once, within a frame.
    const char* certificateFolder = nullptr;
    if (Library().GetInfo(transfer.Easy, CURLINFO_CAPATH, &certificateFolder) == CURLE_OK && certificateFolder) {
        transfer.Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }
    Check(Library().AddHandle(transfer.Multi, transfer.Easy));
}

Download::~Download() = default;

std::optional<std::string> Download::Poll() {
    int unused = 0;
    Check(Library().Perform(_transfer->Multi, &unused));
    const CURLMsg* result = Library().ReadResult(_transfer->Multi, &unused);
    if (!result) {
        return std::nullopt;
    }
    if (result->data.result == CURLE_WRITE_ERROR) {
        throw std::runtime_error(fmt::format("The answer is larger than {} bytes", LargestBody));
    }
    Check(result->data.result);

    // A file has no status.
    long status = 0;
    Check(Library().GetInfo(_transfer->Easy, CURLINFO_RESPONSE_CODE, &status));
    if (status != 0 && status / 100 != 2) {
        throw std::runtime_error(fmt::format("The server answered with status {}", status));
    }
    return std::move(_transfer->Body);
}

} // namespace Platform
