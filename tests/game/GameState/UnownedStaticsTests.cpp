// Game state belongs to the world (engine/core/WorldContext.h). A mutable static variable in the
// game's own code would outlive its world and leak from one game into the next, so the sources
// of game/, library/ and note_engine/ are read for them: `static` (or `inline static`) variables
// that are neither const nor constexpr, and mutable variables at namespace scope.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What stays a plain static, and why.
const std::set<std::string> kAllowed = {
    // A tuning value read by tests, never written.
    "library/Runtime/Persist/PersistentStorage.h: static inline engine::Version MinimumRequiredScheme{2, 0, 0};",
};

// The text with comments, string and character literals blanked (line breaks kept), so that
// what is left is code.
std::string CodeOnly(const std::string& text) {
    std::string out = text;
    size_t i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k) {
            if (out[k] != '\n') out[k] = ' ';
        }
    };
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            size_t end = text.find('\n', i);
            if (end == std::string::npos) end = text.size();
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t end = text.find("*/", i + 2);
            end = end == std::string::npos ? text.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (text[i] == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            const size_t open = text.find('(', i + 2);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            size_t end = text.find(close, open);
            end = end == std::string::npos ? text.size() : end + close.size();
            blank(i + 1, end);
            i = end;
        } else if (text[i] == '"' || text[i] == '\'') {
            // A digit separator (1'000) is not a character literal.
            if (text[i] == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))) {
                ++i;
                continue;
            }
            const char quote = text[i];
            size_t k = i + 1;
            while (k < text.size() && text[k] != quote && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::string Trimmed(std::string s) {
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), [](unsigned char c) { return !std::isspace(c); }));
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

// A declaration is a variable when `=`, `{` or `;` comes before any `(` (a function).
bool DeclaresVariable(const std::string& rest) {
    const size_t paren = rest.find('(');
    const size_t value = rest.find_first_of("={;");
    return value != std::string::npos && (paren == std::string::npos || value < paren);
}

const std::regex kStatic(R"(^\s*(?:(?:inline|thread_local)\s+)*static\s+(?:(?:inline|thread_local)\s+)*(.*)$)");
const std::regex kImmutable(R"(^(?:inline\s+)?(?:const|constexpr)\b|^[\w:<>,\s\*&]*\bconst\s*[\*&]?\s*\w+\s*(?:=|\{|;|\[))");
// Namespace scope is at column 0 in this code; only declarations that could be variables.
const std::regex kNamespaceScope(R"(^[A-Za-z_][\w:<>,\s\*&]*[\s\*&]\w+\s*(?:=|\{|;|\[))");
const std::regex kNotAVariable(
    R"(^(?:namespace|using|template|concept|requires|struct|class|union|enum|typedef|return|friend|static_assert|public|private|protected|case|default|goto|else|do)\b)");

std::vector<std::string> UnownedStatics(const fs::path& root, const fs::path& file) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::istringstream code(CodeOnly(buffer.str()));
    std::vector<std::string> found;
    std::string line;
    std::smatch m;
    while (std::getline(code, line)) {
        bool mutableStatic = false;
        if (std::regex_match(line, m, kStatic)) {
            const std::string rest = m[1];
            mutableStatic = !std::regex_search(rest, kImmutable) && DeclaresVariable(rest);
        } else if (std::regex_search(line, kNamespaceScope) && !std::regex_search(line, kNotAVariable)) {
            mutableStatic = !std::regex_search(line, kImmutable) && DeclaresVariable(line);
        }
        if (mutableStatic) found.push_back(fs::relative(file, root).string() + ": " + Trimmed(line));
    }
    return found;
}

} // namespace

TEST(GameState, NoMutableStaticLivesOutsideTheWorldInTheGameSources) {
    const fs::path root = KESTRANE_SOURCE_DIR;
    std::vector<std::string> found;
    size_t files = 0;
    for (const char* folder : {"game", "library", "note_engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inl")) continue;
            ++files;
            for (std::string& hit : UnownedStatics(root, entry.path())) {
                if (!kAllowed.contains(hit)) found.push_back(std::move(hit));
            }
        }
    }
    ASSERT_GT(files, 100u) << "the sources were not found under " << root;
    std::string list;
    for (const std::string& hit : found) list += "\n  " + hit;
    EXPECT_TRUE(found.empty()) << "Game state outside the world (keep it in a struct reached through "
                                  "engine::WorldState<T>(), or make it const):"
                               << list;
}

// The reader itself: what it must see and what it must let be.
TEST(GameState, TheSourceReaderTellsMutableStaticsFromConstantsAndFunctions) {
    const fs::path dir = fs::temp_directory_path() / ("kestrane-statics-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "Sample.cpp";
    std::ofstream(file) << R"(namespace A {
int g_counter = 0;
const int LIMIT = 3;
namespace {
std::vector<int> s_list;
} // namespace
struct S {
    static int Count;
    static constexpr int MAX = 2;
    inline static const float SCALE = 1.0f;
    static std::string Name(int id);
    static engine::Routine Fade(std::shared_ptr<int> self,
                                int more);
};
int& Counter() {
    static int count = 0;
    static const std::string text = "static int fake = 1;";
    int local = 0; // static int commented = 1;
    return count;
}
/* static int blocked = 1; */
constexpr const char* RAW = R"x(
static int inRaw = 1;
)x";
inline constexpr int INLINE_LIMIT = 4;
inline const std::string INLINE_NAME = "n";
extern int g_declared;
template <class T>
concept Small = sizeof(T) < 8;
void F();
} // namespace A
)";
    std::vector<std::string> found = UnownedStatics(dir, file);
    fs::remove_all(dir);
    const std::vector<std::string> expected = {
        "Sample.cpp: int g_counter = 0;",
        "Sample.cpp: std::vector<int> s_list;",
        "Sample.cpp: static int Count;",
        "Sample.cpp: static int count = 0;",
        "Sample.cpp: extern int g_declared;",
    };
    EXPECT_EQ(found, expected);
}
