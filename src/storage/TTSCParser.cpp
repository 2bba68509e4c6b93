// The TSC parser: statements are groups, keys and "#define" directives.
#include "storage/TTSCParser.h"

#include "storage/TSCChars.h"
#include "storage/TSCError.h"

// The full path of the innermost open group, or "" at the top level.
std::string TTSCParser::PeekPath() const {
    return pathStack.empty() ? std::string() : pathStack.back();
}

// Depth is limited because each nested group recurses through ParseGroup and ParseStatement.
void TTSCParser::PushPath(const std::string& path) {
    if (static_cast<int>(pathStack.size()) >= tsc::maxGroupDepth)
        ErrorAtPos("Groups nested deeper than " + std::to_string(tsc::maxGroupDepth));
    pathStack.push_back(path);
}

// Popping an empty stack does nothing.
void TTSCParser::PopPath() {
    if (!pathStack.empty()) pathStack.pop_back();
}

// Errors point at the token last taken, not at the lookahead.
void TTSCParser::ErrorAtPos(const std::string& message) const {
    throw TSCError("ERROR: " + message + " at line " + std::to_string(token.line) + ", character " +
                   std::to_string(token.column));
}

// The token list is taken by value, and every result from a previous parse is cleared; statements
// are read until no tokens remain.
void TTSCParser::Parse(std::vector<TTSCToken> tokens) {
    keys.clear();
    groups.clear();
    defines.clear();
    pathStack.clear();
    tokenArray = std::move(tokens);
    tokenIndex = 0;
    token = TTSCToken();
    while (!EOTS()) ParseStatement();
}

// A statement must start with a word or '#': a stray '}' or value at the top level throws here.
void TTSCParser::ParseStatement() {
    NextToken();
    if (token.kind == tscIdent) {
        ParseIdent();
    } else if (token.kind == tscDirective) {
        ParseDirective();
    } else {
        ErrorAtPos("Unexpected " + TokenIDToMnemonic(token.kind));
    }
}

// One token of lookahead decides: "name {" opens a group and "name =" starts a key.
void TTSCParser::ParseIdent() {
    const TTSCToken* next = LookAheadToken();
    if (!next) ErrorAtPos("Unexpected end of file after " + TokenIDToMnemonic(token.kind));
    if (next->kind == tscOpenGroup) {
        ParseGroup();
    } else if (next->kind == tscAssign) {
        ParseKey();
    } else {
        ErrorAtPos("Unexpected " + TokenIDToMnemonic(next->kind)); // at the name, not at what follows
    }
}

// A group is added to `groups` before its contents, so an outer group always comes before the
// groups inside it. Its own full path is pushed so that nested statements take it as their path.
void TTSCParser::ParseGroup() {
    const std::string name = token.text;
    ReadToken(tscOpenGroup);
    auto group = std::make_shared<TTSCGroup>();
    group->path = PeekPath();
    group->name = name;
    groups.push_back(group);
    PushPath(group->fullPath());
    for (;;) {
        const TTSCToken* next = LookAheadToken();
        // Running out of tokens before the matching '}' is reported with the group's full path.
        if (!next) ErrorAtPos("Unexpected end of file in group " + group->fullPath() + ", expecting \"}\"");
        if (next->kind == tscCloseGroup) break;
        ParseStatement();
    }
    PopPath();
    // The path is popped before '}' is read; the loop above has already seen that '}' comes next.
    ReadToken(tscCloseGroup);
}

// A key's values are separated by commas, and the key ends at the first value not followed by a
// comma.
void TTSCParser::ParseKey() {
    auto key = std::make_shared<TTSCKey>();
    key->name = token.text;
    key->path = PeekPath();
    ReadToken(tscAssign);
    for (;;) {
        NextToken();
        // The count is checked before each value is added, so a key holds at most tsc::maxValues
        // values.
        if (key->count() >= tsc::maxValues)
            ErrorAtPos("More than " + std::to_string(tsc::maxValues) + " values in key " + key->name);
        if (token.kind == tscNumber) {
            key->values.push_back(token.text);
            key->types.push_back(tscNumberValue);
        } else if (token.kind == tscString) {
            key->values.push_back(token.text);
            key->types.push_back(tscStringValue);
        } else {
            const TTSCDefine* define = nullptr;
            if (token.kind == tscIdent) {
                // Defines are searched newest first, so a later #define of the same name wins;
                // they are not scoped to groups and must come before their use.
                for (auto it = defines.rbegin(); it != defines.rend() && !define; ++it)
                    if (SameText(it->name, token.text)) define = &*it;
            }
            if (!define) ErrorAtPos("Unexpected token " + TokenIDToMnemonic(token.kind));
            key->values.push_back(define->value);
            key->types.push_back(tscPlainValue);
        }
        const TTSCToken* next = LookAheadToken();
        if (!next || next->kind != tscComma) break;
        NextToken();
    }
    keys.push_back(key);
}

void TTSCParser::ParseDirective() {
    NextToken();
    if (token.kind != tscDefine) ErrorAtPos("Unknown directive \"" + TokenIDToMnemonic(token.kind) + "\"");
    ParseDefine();
}

// The value is kept as its text and not looked up: "#define a b" gives a the text b even when b is
// itself defined.
void TTSCParser::ParseDefine() {
    TTSCDefine define;
    ReadToken(tscIdent);
    define.name = token.text;
    NextToken();
    if (token.kind != tscString && token.kind != tscNumber && token.kind != tscIdent)
        ErrorAtPos("Unexpected token " + TokenIDToMnemonic(token.kind));
    define.value = token.text;
    defines.push_back(std::move(define));
}

// At the end of the tokens this throws, naming the kind of the last token taken.
const TTSCToken& TTSCParser::NextToken() {
    if (EOTS()) ErrorAtPos("Unexpected end of file after " + TokenIDToMnemonic(token.kind));
    token = tokenArray[tokenIndex++];
    return token;
}

// Returns null at the end and never advances.
const TTSCToken* TTSCParser::LookAheadToken() const {
    return EOTS() ? nullptr : &tokenArray[tokenIndex];
}

void TTSCParser::ReadToken(int kind) {
    NextToken();
    if (token.kind != kind)
        throw TSCError("ERROR: Expecting token \"" + TokenIDToMnemonic(kind) + "\" at line " +
                       std::to_string(token.line) + ", position " + std::to_string(token.column));
}
