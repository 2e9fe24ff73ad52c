#include "engine/services/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {

// The HTTP library is opened when the first request is made, not when the program starts: most
// runs make none, and loading it (with its TLS and protocol libraries) would cost every start-up.
// The functions are typed from the library's own header, so a call through them is checked as a
// direct call would be.
struct HttpClient::Library {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    std::string error;  // why it cannot be used; empty when it can
};

namespace {

template <class F>
bool bindSymbol(void* handle, const char* name, F& f, std::string& error) {
    f = reinterpret_cast<F>(::dlsym(handle, name));
    if (!f) error = "it has no " + std::string(name);
    return f != nullptr;
}

HttpClient::Library openLibrary(const std::string& file) {
    HttpClient::Library lib;
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        lib.error = "the HTTP library " + file + " cannot be loaded: " + (why ? why : "not found");
        return lib;
    }
    std::string missing;
    bool all = bindSymbol(handle, "curl_global_init", lib.globalInit, missing) &&
               bindSymbol(handle, "curl_easy_init", lib.init, missing) &&
               bindSymbol(handle, "curl_easy_setopt", lib.setopt, missing) &&
               bindSymbol(handle, "curl_easy_perform", lib.perform, missing) &&
               bindSymbol(handle, "curl_easy_getinfo", lib.getinfo, missing) &&
               bindSymbol(handle, "curl_easy_cleanup", lib.cleanup, missing) &&
               bindSymbol(handle, "curl_easy_strerror", lib.strerror, missing);
    if (!all) {
        lib.error = "the HTTP library " + file + " cannot be used: " + missing;
        ::dlclose(handle);
        return lib;
    }
    // Global set-up is not thread-safe: it runs here, on the main thread, before any worker starts.
    if (CURLcode code = lib.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        lib.error = "the HTTP library " + file + " could not start: " + lib.strerror(code);
    // The library stays loaded for the life of the process: workers may still be inside it.
    return lib;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool isFetchableAddress(std::string_view url, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (url.empty()) return fail("no address");
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return fail("the address holds a space or a control character");
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) return fail("the address has no scheme");
    std::string scheme = lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return fail("only http and https addresses are fetched");
    std::string_view rest = url.substr(colon + 3);
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    if (authority.empty() || authority.front() == ':') return fail("the address has no host");
    return true;
}

struct HttpClient::Request {
    std::string url;
    Callback done;
    HttpOptions options;
    std::thread worker;
    std::atomic<bool> abort{false};
    bool finished = false;  // guarded by the client's mutex
    HttpResult result;
    std::string body;  // the worker's own until it finishes
    bool tooLarge = false;
};

namespace {

struct BodySink {
    std::string& body;
    size_t cap;
    bool& tooLarge;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    size_t n = size * count;
    if (sink->body.size() + n > sink->cap) {
        // A reply without a length is cut off here; one that announces its length is refused
        // before it starts (CURLOPT_MAXFILESIZE).
        sink->tooLarge = true;
        return 0;  // stops the transfer with a write error
    }
    sink->body.append(data, n);
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

long milliseconds(float seconds) { return static_cast<long>(std::max(1.0f, seconds * 1000.0f)); }

// Runs on the worker thread: touches only the request's own strings and flags.
HttpResult fetch(const HttpClient::Library& lib, const std::string& url, const HttpOptions& o, std::atomic<bool>& abort,
                 std::string& body, bool& tooLarge) {
    HttpResult r;
    CURL* curl = lib.init();
    if (!curl) {
        r.error = "the HTTP library could not start";
        return r;
    }
    BodySink sink{body, o.maxBodyBytes, tooLarge};
    char message[CURL_ERROR_SIZE] = {0};
    lib.setopt(curl, CURLOPT_URL, url.c_str());
    lib.setopt(curl, CURLOPT_HTTPGET, 1L);
    lib.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.setopt(curl, CURLOPT_FOLLOWLOCATION, o.maxRedirects > 0 ? 1L : 0L);
    lib.setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, o.maxRedirects)));
    lib.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(o.connectTimeout));
    lib.setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(o.totalTimeout));
    lib.setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    lib.setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    lib.setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    lib.setopt(curl, CURLOPT_WRITEDATA, &sink);
    lib.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.setopt(curl, CURLOPT_XFERINFOFUNCTION, &progress);
    lib.setopt(curl, CURLOPT_XFERINFODATA, &abort);
    lib.setopt(curl, CURLOPT_ERRORBUFFER, message);
    CURLcode code = lib.perform(curl);
    lib.getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    lib.cleanup(curl);

    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the reply is larger than " + std::to_string(o.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = "no reply within the timeout";
    } else if (code != CURLE_OK) {
        r.error = message[0] ? message : lib.strerror(code);
    } else if (r.status < 200 || r.status > 299) {
        r.error = "the server answered with status " + std::to_string(r.status);
    } else {
        r.ok = true;
        r.body = std::move(body);
    }
    body.clear();
    return r;
}

}  // namespace

HttpClient::~HttpClient() {
    // Workers still running are told to stop and joined; their callbacks never run.
    for (auto& r : requests_) r->abort = true;
    for (auto& r : requests_)
        if (r->worker.joinable()) r->worker.join();
}

void HttpClient::get(std::string url, Callback done) {
    auto req = std::make_shared<Request>();
    req->url = std::move(url);
    req->done = std::move(done);
    req->options = options;
    std::string why;
    if (!options.allowNetwork) why = "network access is off";
    if (!why.empty() || !isFetchableAddress(req->url, &why)) {
        req->result.error = why;
        req->finished = true;
    } else if (const Library& lib = library(); !lib.error.empty()) {
        // Without the library no request can reach the network: it fails as a request that
        // found no server would.
        req->result.error = lib.error;
        req->finished = true;
    } else {
        Request* raw = req.get();
        req->worker = std::thread([this, raw, &lib] {
            HttpResult r = fetch(lib, raw->url, raw->options, raw->abort, raw->body, raw->tooLarge);
            std::lock_guard<std::mutex> lock(mutex_);
            raw->result = std::move(r);
            raw->finished = true;
        });
    }
    requests_.push_back(std::move(req));
}

const HttpClient::Library& HttpClient::library() {
    // One load for each file name, kept for the life of the process; the first request of any
    // client, on the main thread, makes it.
    static std::mutex guard;
    static std::map<std::string, Library> loaded;
    std::lock_guard<std::mutex> lock(guard);
    auto it = loaded.find(libraryFile_);
    if (it == loaded.end()) it = loaded.emplace(libraryFile_, openLibrary(libraryFile_)).first;
    return it->second;
}

size_t HttpClient::pending() const { return requests_.size(); }

size_t HttpClient::deliver() {
    std::vector<std::shared_ptr<Request>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto split =
            std::stable_partition(requests_.begin(), requests_.end(), [](const auto& r) { return !r->finished; });
        ready.assign(std::make_move_iterator(split), std::make_move_iterator(requests_.end()));
        requests_.erase(split, requests_.end());
    }
    for (auto& r : ready) {
        if (r->worker.joinable()) r->worker.join();
        if (r->done) r->done(r->result);
    }
    return ready.size();
}

HttpClient& installHttp(World& w) {
    if (auto* h = w.system<HttpClient>()) return *h;
    return w.addSystem<HttpClient>();
}

}  // namespace engine
