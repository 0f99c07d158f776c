/*
 * Parses XML text into a tree of nodes and attributes, lets callers search and change it, and
 * writes it back with CRLF line ends. ParseText builds the tree in one forward scan; AppendXml
 * walks it with an explicit stack, and Save hands the joined text to an atomic file write. Nodes
 * own their children and attributes, while the Parent and Node pointers only refer back. Searches
 * leave their result in the node's FoundChild and FoundIndex, which the next search overwrites.
 * Borrowed attribute values point into memory that the document's keepers hold until Clear.
 */
#include "model/xml_document.h"

#include "model/atomic_file.h"
#include "model/format.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace dw {

namespace {

bool IsWhite(char c) { return IsXmlWhite(c); }
bool IsLetter(char c) { return IsXmlLetter(c); }
bool IsNameChar(char c) { return IsXmlNameChar(c); }

// Null means the character is written as it is. A line feed needs an entity because raw line
// breaks are dropped when a value is read.
const char* EntityFor(char c) {
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    case '\n': return "&#10;";
    default: return nullptr;
    }
}

// Copies whole runs between entities rather than single characters: for a, ampersand, b it appends
// "a", then the entity, and the last append adds "b".
void AppendEscaped(std::string& out, std::string_view s) {
    std::size_t plain = 0; // start of the run of characters that need no entity
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (const char* e = EntityFor(s[i])) {
            out.append(s.data() + plain, i - plain);
            out += e;
            plain = i + 1;
        }
    }
    out.append(s.data() + plain, s.size() - plain);
}

std::string WithoutLineBreaks(std::string_view raw) {
    std::string kept;
    kept.reserve(raw.size());
    for (char c : raw)
        if (c != '\r' && c != '\n') kept += c;
    return kept;
}

} // namespace

// True when decoding would change nothing, so the raw text may be copied or borrowed directly.
bool IsPlainXmlValue(std::string_view raw) {
    if (raw.empty()) return true; // an empty view may have no memory at all
    return !std::memchr(raw.data(), '&', raw.size()) && !std::memchr(raw.data(), '\r', raw.size()) &&
           !std::memchr(raw.data(), '\n', raw.size());
}

// Raw line breaks go first and entities are decoded after that. In the other order a line feed
// written as an entity would be lost as well.
std::string XmlValueText(std::string_view raw) {
    if (IsPlainXmlValue(raw)) return std::string(raw);
    std::string kept;
    kept.reserve(raw.size());
    for (char c : raw)
        if (c != '\r' && c != '\n') kept += c;
    return XmlUnescape(kept);
}

std::string NotAnIntegerMessage(std::string_view value) {
    return "'" + std::string(value) + "' is not a valid integer value";
}

// The product is formed in long long so that a large level cannot overflow int; a level of 0 or
// less gives an empty string.
std::string IndentText(int level) {
    const long long n = (long long)level * IndentWidth;
    return n > 0 ? std::string(std::size_t(n), ' ') : std::string();
}

std::string XmlEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    AppendEscaped(out, s);
    return out;
}

// One pass from left to right that never looks at its own output again: an escaped ampersand
// followed by "lt;" becomes the text of an entity, not a less-than sign.
std::string XmlUnescape(std::string_view s) {
    static constexpr struct {
        std::string_view entity;
        char c;
    } kEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},    {"&gt;", '>'},
                     {"&quot;", '"'}, {"&apos;", '\''}, {"&#10;", '\n'}};
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t amp = s.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(s.data() + i, s.size() - i);
            break;
        }
        out.append(s.data() + i, amp - i);
        i = amp;
        bool matched = false;
        for (const auto& e : kEntities) {
            if (s.compare(i, e.entity.size(), e.entity) == 0) {
                out += e.c;
                i += e.entity.size();
                matched = true;
                break;
            }
        }
        // An ampersand that starts none of the known entities is kept, and the scan goes on behind
        // it.
        if (!matched) out += s[i++];
    }
    return out;
}

// Accepts an optional sign and decimal digits, nothing else: "+7" gives 7, while an empty string,
// a lone "-" or a space fails. On failure value is left untouched.
bool ParseInt32(std::string_view s, int& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v cannot overflow however long the input is. The limit is
        // one above the largest int because -2147483648 must still pass.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    // Catches +2147483648, which the check in the loop lets through.
    if (v > 2147483647LL) return false;
    value = int(v);
    return true;
}

// Tells whether the text is empty or made up of lines that each end in CRLF, the last included, so
// that JoinLines can return it unchanged.
bool IsJoinedLines(std::string_view text) {
    if (text.empty()) return true;
    if (text.size() < 2 || text.back() != '\n' || text[text.size() - 2] != '\r') return false;
    // Every CR must be followed by LF and every LF preceded by CR.
    const char* end = text.data() + text.size();
    // Jumps from one CR to the next; the stretch before each must hold no lone LF. After the final
    // CRLF p equals end, both searches cover 0 bytes and the answer is true.
    for (const char* p = text.data();;) {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', std::size_t(end - p)));
        if (!cr) return !std::memchr(p, '\n', std::size_t(end - p));
        if (cr + 1 == end || cr[1] != '\n' || std::memchr(p, '\n', std::size_t(cr - p))) return false;
        p = cr + 2;
    }
}

// CRLF, a lone CR and a lone LF each become one CRLF, and the last line gets one if it has none:
// "a", LF, "b" turns into two lines that both end in CRLF.
std::string JoinLines(std::string text) {
    if (IsJoinedLines(text)) return text;
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    // An empty text has already returned above, so out holds at least one character here.
    if (out.back() != '\n') out += "\r\n";
    return out;
}

// ---- TXMLAttribute

TXMLAttribute::TXMLAttribute(std::string name, TXMLNode* node, std::string value)
    : Name(std::move(name)), Node(node), Value(std::move(value)) {}

// At most one of Value and FBorrowed holds text; setting one empties the other.
void TXMLAttribute::SetValue(std::string value) {
    Value = std::move(value);
    FBorrowed = {};
}

// Copies nothing, so the memory behind text must outlive the attribute or its next SetValue.
// ParseBorrowing ensures that with a keeper.
void TXMLAttribute::Borrow(std::string_view text) {
    Value.clear();
    FBorrowed = text;
}

void TXMLAttribute::AppendXml(std::string& out) const {
    out += Name;
    out += "=\"";
    AppendEscaped(out, ValueView());
    out += '"';
}

std::string TXMLAttribute::AsXml() const {
    std::string out;
    AppendXml(out);
    return out;
}

// ---- TXMLNode

TXMLNode::TXMLNode(std::string name, TXMLNode* parent, std::string text)
    : Name(std::move(name)), Parent(parent), Text(std::move(text)) {}

TXMLNode::~TXMLNode() {
    // A file nested a million levels deep must not recurse once per level: descendants are
    // moved onto one list and each is freed once it holds no children. Children still go from
    // the last to the first, as DeleteChild does.
    std::vector<std::unique_ptr<TXMLNode>> pending = std::move(FChildren);
    while (!pending.empty()) {
        std::unique_ptr<TXMLNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->FChildren) pending.push_back(std::move(child));
        // The moved-from entries are null pointers. Left in place, they would reach the pending
        // list of this node's own destructor and be dereferenced there.
        node->FChildren.clear();
    }
}

// The returned pointer stays valid as more attributes are added, since the vector moves only the
// owning pointers. An existing attribute of the same name is not replaced.
TXMLAttribute* TXMLNode::AddAttribute(std::string name, std::string value) {
    if (FAttributes.empty()) FAttributes.reserve(4); // an element seldom has more
    FAttributes.push_back(std::make_unique<TXMLAttribute>(std::move(name), this, std::move(value)));
    return FAttributes.back().get();
}

TXMLAttribute* TXMLNode::AddIntAttribute(std::string name, long long value) {
    return AddAttribute(std::move(name), std::to_string(value));
}

TXMLAttribute* TXMLNode::AddBoolAttribute(std::string name, bool value) {
    return AddAttribute(std::move(name), value ? "1" : "0");
}

// Takes ownership and points the attribute back at this node; null is ignored.
void TXMLNode::AttachAttribute(std::unique_ptr<TXMLAttribute> attribute) {
    if (!attribute) return;
    attribute->Node = this;
    FAttributes.push_back(std::move(attribute));
}

TXMLNode* TXMLNode::AddChild(std::string name, std::string text) {
    FChildren.push_back(std::make_unique<TXMLNode>(std::move(name), this, std::move(text)));
    return FChildren.back().get();
}

TXMLNode* TXMLNode::AddIntChild(std::string name, long long value) {
    return AddChild(std::move(name), std::to_string(value));
}

TXMLNode* TXMLNode::AddBoolChild(std::string name, bool value) {
    return AddChild(std::move(name), value ? "1" : "0");
}

// Parent must be set here because Level and Path climb through it.
void TXMLNode::AttachChild(std::unique_ptr<TXMLNode> node) {
    if (!node) return;
    node->Parent = this;
    FChildren.push_back(std::move(node));
}

// Of several attributes with this name the one added last goes, as AttributeByName finds that one.
// An unknown name changes nothing.
void TXMLNode::DeleteAttribute(const std::string& name) {
    TXMLAttribute* a = AttributeByName(name);
    auto it = std::find_if(FAttributes.begin(), FAttributes.end(),
                           [a](const auto& p) { return p.get() == a; });
    if (a && it != FAttributes.end()) FAttributes.erase(it);
}

// Frees the child with its subtree. If it was the last search result, that is forgotten first so
// that FoundChild does not dangle. Null or a node that is no direct child is ignored.
void TXMLNode::DeleteChild(TXMLNode* node) {
    auto it = std::find_if(FChildren.begin(), FChildren.end(),
                           [node](const auto& p) { return p.get() == node; });
    if (!node || it == FChildren.end()) return;
    if (FoundChild == node) {
        FoundChild = nullptr;
        FoundIndex = -1;
    }
    FChildren.erase(it);
}

TXMLAttribute* TXMLNode::AttributeAt(int index) const {
    return index >= 0 && index < AttributeCount() ? FAttributes[std::size_t(index)].get() : nullptr;
}

TXMLNode* TXMLNode::ChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? FChildren[std::size_t(index)].get() : nullptr;
}

// Searches from the back, so the last of several equal names wins.
TXMLAttribute* TXMLNode::AttributeByName(std::string_view name) const {
    for (auto it = FAttributes.rbegin(); it != FAttributes.rend(); ++it)
        if ((*it)->Name == name) return it->get();
    return nullptr;
}

// Replaces the search state, so calling it inside a FindNextChild loop on the same node loses the
// loop's place.
TXMLNode* TXMLNode::ChildByName(std::string_view name) {
    return FindChild(name) ? FoundChild : nullptr;
}

// Looks through direct children only, starting at from; a null text matches whatever the child
// holds. The old result is dropped first, so after a miss FoundIndex is -1 and the next
// FindNextChild starts again at child 0.
bool TXMLNode::Search(int from, std::string_view name, const std::string_view* text) {
    FoundIndex = -1;
    FoundChild = nullptr;
    for (int i = std::max(from, 0); i < ChildCount(); ++i) {
        TXMLNode* c = FChildren[std::size_t(i)].get();
        if (c->Name == name && (!text || c->Text == *text)) {
            FoundIndex = i;
            FoundChild = c;
            return true;
        }
    }
    return false;
}

bool TXMLNode::FindChild(std::string_view name) { return Search(0, name, nullptr); }

bool TXMLNode::FindChildWithText(std::string_view name, std::string_view text) {
    return Search(0, name, &text);
}

// Goes on behind the last result: after a hit at index 2 it starts at 3. The name may differ from
// the one searched before.
bool TXMLNode::FindNextChild(std::string_view name) { return Search(FoundIndex + 1, name, nullptr); }

bool TXMLNode::FindNextChildWithText(std::string_view name, std::string_view text) {
    return Search(FoundIndex + 1, name, &text);
}

std::string TXMLNode::ReadAttribute(std::string_view name, const std::string& def) const {
    const TXMLAttribute* a = AttributeByName(name);
    return a ? std::string(a->ValueView()) : def;
}

// The default stands in only for a missing attribute. One that is present but empty or not an
// integer throws.
int TXMLNode::ReadIntAttribute(std::string_view name, int def) const {
    const TXMLAttribute* a = AttributeByName(name);
    if (!a) return def;
    int v = 0;
    if (!ParseInt32(a->ValueView(), v))
        throw std::invalid_argument(NotAnIntegerMessage(a->ValueView()));
    return v;
}

// Only the exact text "1" is true; "true" counts as false. The default applies when the attribute
// is missing.
bool TXMLNode::ReadBoolAttribute(std::string_view name, bool def) const {
    const TXMLAttribute* a = AttributeByName(name);
    return a ? a->ValueView() == "1" : def;
}

// Goes through ChildByName and so moves the search state, which is why it is not const.
std::string TXMLNode::ReadChildText(std::string_view name, const std::string& def) {
    const TXMLNode* c = ChildByName(name);
    return c ? c->Text : def;
}

// Counts the ancestors, so a root has level 0.
int TXMLNode::Level() const {
    int level = 0;
    for (const TXMLNode* p = Parent; p; p = p->Parent) ++level;
    return level;
}

// The chain is gathered from this node upwards and written in reverse, root first, with a
// backslash before each name. FindPath accepts the result but takes the first child of each name,
// which may be another sibling.
std::string TXMLNode::Path() const {
    std::vector<const TXMLNode*> chain;
    for (const TXMLNode* n = this; n; n = n->Parent) chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += '\\';
        path += (*it)->Name;
    }
    return path;
}

// Writes this node and its subtree without a line break at the end; the caller adds what it needs.
void TXMLNode::AppendXml(std::string& out) const {
    auto indent = [&out](int level) {
        if (level > 0) out.append(std::size_t(level) * IndentWidth, ' ');
    };
    // Writes the start of n, or all of it when it has no children; answers whether children follow.
    auto open = [&](const TXMLNode& n, int level) {
        indent(level);
        out += '<';
        out += n.Name;
        for (const auto& a : n.FAttributes) {
            out += ' ';
            a->AppendXml(out);
        }
        if (!n.FChildren.empty()) {
            out += ">\r\n";
            if (!n.Text.empty()) {
                indent(level + 1);
                AppendEscaped(out, n.Text);
                out += "\r\n";
            }
            return true;
        }
        // Without ShortEmptyTag an empty element is written as a start and an end tag.
        if (n.Text.empty() && n.ShortEmptyTag) {
            out += "/>";
        } else {
            out += '>';
            AppendEscaped(out, n.Text);
            out += "</";
            out += n.Name;
            out += '>';
        }
        return false;
    };
    // An explicit stack instead of recursion: a tree read from a file may be very deep.
    struct Frame {
        const TXMLNode* node;
        int level;
        // Index of the child to write next; the frame is finished when it reaches the number of
        // children.
        std::size_t next;
    };
    std::vector<Frame> stack;
    // The depth in the whole tree, so a subtree written alone keeps the indentation it has in the
    // document.
    const int level = Level();
    if (open(*this, level)) stack.push_back({this, level, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < f.node->FChildren.size()) {
            const TXMLNode& child = *f.node->FChildren[f.next++];
            // Pushing a frame may move the stack and leave f dangling, so everything needed is
            // taken from f first and the loop starts over afterwards.
            const int childLevel = f.level + 1;
            // An element without children is complete here and gets its line break at once; one
            // with children gets it after its end tag below.
            if (open(child, childLevel)) stack.push_back({&child, childLevel, 0});
            else out += "\r\n";
            continue;
        }
        indent(f.level);
        out += "</";
        out += f.node->Name;
        out += '>';
        stack.pop_back();
        // The outermost element gets no line break, as the stack is empty by then.
        if (!stack.empty()) out += "\r\n";
    }
}

std::string TXMLNode::AsXml() const {
    std::string out;
    AppendXml(out);
    return out;
}

// ---- TXMLDocument

TXMLDocument::TXMLDocument(std::string docName, std::string fileName)
    : DocName(std::move(docName)), FileName(std::move(fileName)) {}

TXMLDocument::~TXMLDocument() { Clear(); }

// The tree goes before the keepers, because its attributes may view memory the keepers hold.
void TXMLDocument::Clear() {
    CurrentNode = nullptr;
    FRoot.reset();
    FKeepers.clear();
}

// CurrentNode may point into the old tree, so it is reset before that tree is freed. The new root
// loses its parent, which makes its level 0.
void TXMLDocument::SetRoot(std::unique_ptr<TXMLNode> root) {
    CurrentNode = nullptr;
    FRoot = std::move(root);
    if (FRoot) FRoot->Parent = nullptr;
}

void TXMLDocument::SetDefaultProlog() { Prolog = "?xml version=\"1.0\" encoding=\"iso-8859-1\"?"; }

// Prolog holds what stands between the angle brackets, question marks included. One made up only
// of blanks and control characters is left out.
std::string TXMLDocument::AsXml() const {
    std::string out;
    const bool hasProlog =
        std::any_of(Prolog.begin(), Prolog.end(), [](char c) { return (unsigned char)c > ' '; });
    if (hasProlog) {
        out += '<';
        out += Prolog;
        out += '>';
        if (!FRoot) return out;
        out += "\r\n";
    }
    if (FRoot) FRoot->AppendXml(out);
    return out;
}

std::string TXMLDocument::FileText() const { return JoinLines(AsXml()); }

// Without a file name the document stays as it was. Otherwise it is cleared before the file is
// looked for, so a missing file gives an empty document.
void TXMLDocument::Load() {
    if (FileName.empty()) return;
    Clear();
    std::error_code ec;
    if (!std::filesystem::exists(FileName, ec)) return;
    std::string bytes;
    if (ReadFileBytes(FileName, bytes)) return; // an unreadable file gives no lines
    Parse(JoinLines(std::move(bytes)));
}

// An empty text leaves the current tree in place instead of clearing it.
void TXMLDocument::LoadFromString(std::string text) {
    if (text.empty()) return;
    Clear();
    Parse(JoinLines(std::move(text)));
}

void TXMLDocument::Parse(std::string_view text) { ParseText(text, false); }

// The keeper is stored before parsing, so values already borrowed stay valid even if the parse
// throws. The text is parsed as it stands, since joining its lines would build a new string that
// the keeper does not hold.
void TXMLDocument::ParseBorrowing(std::string_view text, std::shared_ptr<const void> keeper) {
    FKeepers.push_back(std::move(keeper));
    ParseText(text, true);
}

// i is the read position and node the innermost open element, null outside the root. Parsing
// starts at an existing root, so new elements would become its children; Load and LoadFromString
// clear the document first for that reason. With borrow set, long plain attribute values are views
// into t.
void TXMLDocument::ParseText(std::string_view t, bool borrow) {
    const std::size_t n = t.size();
    std::size_t i = 0;
    TXMLNode* node = FRoot.get();

    auto skipWhite = [&] {
        while (i < n && IsWhite(t[i])) ++i;
    };
    auto skipTo = [&](char c) {
        const std::size_t p = t.find(c, i);
        // A character that is not found moves i to the end, so text that breaks off ends the scan
        // instead of reading past it.
        i = p == std::string_view::npos ? n : p;
    };
    auto upTo = [&](char c) {
        const std::size_t start = i;
        skipTo(c);
        return t.substr(start, i - start);
    };
    auto readName = [&] {
        const std::size_t start = i;
        while (i < n && IsNameChar(t[i])) ++i;
        return t.substr(start, i - start);
    };
    // Skips count characters, whatever they are, and stops at the end of the text.
    auto remove = [&](std::size_t count) { i = std::min(n, i + count); };
    auto startsWith = [&](char c) { return i < n && t[i] == c; };

    skipWhite();
    skipTo('<');
    while (i < n) {
        if (startsWith('<')) {
            ++i;
            if (startsWith('/')) {
                ++i;
                const std::string_view name = readName();
                remove(1);
                if (!node)
                    throw std::runtime_error(Format("End tag </%s> at offset %zu with no element open",
                                                    std::string(name).c_str(), i));
                // Closing the root makes node null: a further end tag then throws, and a further
                // start tag sets a new root.
                node = node->Parent;
            } else if (startsWith('?')) {
                Prolog = WithoutLineBreaks(upTo('>'));
                remove(1);
            } else if (startsWith('!')) {
                skipTo('>');
                remove(1);
            } else {
                std::string name(readName());
                if (node) {
                    node = node->AddChild(std::move(name));
                } else {
                    SetRoot(std::make_unique<TXMLNode>(std::move(name), nullptr, std::string()));
                    node = FRoot.get();
                }
                skipWhite();
                while (i < n && IsLetter(t[i])) {
                    std::string attrName(readName());
                    // Steps over the equals sign and the opening quote.
                    remove(2);
                    const std::string_view raw = upTo('"');
                    remove(1);
                    // Short values are cheaper copied than looked after.
                    if (borrow && raw.size() >= 256 && IsPlainXmlValue(raw))
                        node->AddAttribute(std::move(attrName), {})->Borrow(raw);
                    else
                        node->AddAttribute(std::move(attrName), XmlValueText(raw));
                    skipWhite();
                }
                if (startsWith('/')) {
                    // Steps over the slash and the closing bracket. The element is complete, so
                    // its parent becomes the open one again; for the root that is null.
                    remove(2);
                    node = node->Parent;
                } else if (startsWith('>')) {
                    ++i;
                    skipWhite();
                    // Only text ahead of the first child or end tag is stored, without its leading
                    // white space. Text after a child is passed over by the last branch of the
                    // loop.
                    if (!startsWith('<')) node->Text = XmlValueText(upTo('<'));
                }
            }
        } else {
            skipTo('<');
        }
        skipWhite();
    }
}

// An empty result means success. The text is built in full before the file is written.
std::optional<TFailure> TXMLDocument::Save() const {
    if (FileName.empty()) return TFailure{{}, "no file name given"};
    return WriteFileAtomically(FileName, FileText());
}

// A new name is remembered even when the save then fails; an empty one keeps the current name.
std::optional<TFailure> TXMLDocument::SaveToFile(const std::string& name) {
    if (!name.empty()) FileName = name;
    return Save();
}

// Walks from the root by element name and leaves the node in CurrentNode, or null when a step
// fails. The first segment must be the root's own name. Each step is a FindChild, so it also
// changes the search state of the nodes passed.
bool TXMLDocument::FindPath(std::string path) {
    CurrentNode = nullptr;
    if (path.empty()) return false;
    if (path.front() != '\\') path.insert(path.begin(), '\\');
    if (path.back() != '\\') path += '\\';
    std::size_t i = 0;
    // With a backslash at both ends each segment lies between two of them, so find always hits.
    // For a root a with child b, i goes 0, 2, 4 in a path of 5 characters and stops when only the
    // last backslash is left.
    while (path.size() - i > 1) {
        ++i; // the leading backslash
        const std::size_t end = path.find('\\', i);
        const std::string segment = path.substr(i, end - i);
        i = end;
        if (!CurrentNode) {
            if (!FRoot || FRoot->Name != segment) return false;
            CurrentNode = FRoot.get();
        } else if (CurrentNode->FindChild(segment)) {
            CurrentNode = CurrentNode->FoundChild;
        } else {
            CurrentNode = nullptr;
            return false;
        }
    }
    return true;
}

} // namespace dw
