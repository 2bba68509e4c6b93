// The TSC lexer. Every token records where the lexer stands when the token is made: a one-character
// token at itself, a string at its closing quote, a number or a word at the character after it.
#include "storage/TTSCLexer.h"

#include "platform/Files.h"
#include "storage/TSCChars.h"
#include "storage/TSCError.h"

// The whole file is loaded first; a failed read throws before any token is made, and then lexing
// is exactly LexText's.
void TTSCLexer::Lex(const std::string& path) {
    const auto text = platform::loadText(path);
    if (!text) throw TSCError("ERROR: Cannot read the file " + path);
    LexText(*text);
}

namespace {
// The kind of a token made of this one character alone, 0 for any other character.
int punctuationKind(char c) {
    switch (c) {
    case '#':
        return tscDirective;
    case '{':
        return tscOpenGroup;
    case '}':
        return tscCloseGroup;
    case ';':
        return tscSemicolon;
    case ',':
        return tscComma;
    case '=':
        return tscAssign;
    default:
        return 0;
    }
}
} // namespace

// Every field is reset, so one lexer can be used again; tokens from an earlier run are dropped.
void TTSCLexer::LexText(const std::string& text) {
    tokens.clear();
    line = 1;
    column = 0;
    current = 0;
    pendingKind = 0;
    source = text;
    position = 0;
    length = source.size();
    hasCurrent_ = false;

    // Primes `current` with the first character; empty text leaves hasCurrent_ false and yields no
    // tokens.
    NextChar();
    while (hasCurrent_) {
        const char c = current;
        if (IsCharBlank(c)) {
            NextChar();
            continue;
        }
        // Single-character tokens are tried first, so '#', braces, ';', ',' and '=' never reach
        // the number or word branches.
        if (const int kind = punctuationKind(c)) {
            NewToken(kind, std::string(1, c));
            NextChar();
        } else if (c == '"' || c == '\'') {
            LexString(c);
        } else if (c == '/') {
            // A '/' always starts a comment; a lone slash or "/x" is an error raised inside
            // LexComment.
            LexComment();
        } else if (IsCharNumberPart(c)) {
            LexNumber();
        } else if (IsCharIdent(c)) {
            LexIdent();
        } else {
            ErrorChar();
        }
    }
}

void TTSCLexer::ErrorChar() const {
    ErrorAtPos("Unknown character ('" + std::string(1, current) + "')");
}

// Reports the line and column of the current character, so the message points at the character
// being looked at.
void TTSCLexer::ErrorAtPos(const std::string& message) const {
    throw TSCError("ERROR: " + message + " at line " + std::to_string(line) + ", character " +
                   std::to_string(column));
}

// At the end of the text, `current` keeps its last character and the line and column stay put;
// only hasCurrent_ changes.
void TTSCLexer::NextChar() {
    if (position >= length) {
        hasCurrent_ = false;
        return;
    }
    current = source[position++];
    hasCurrent_ = true;
    // A line feed starts the next line at column 0, so that the character after it is at 1.
    if (current == '\n') {
        ++line;
        column = 0;
    } else {
        ++column;
    }
}

void TTSCLexer::LexComment() {
    NextChar();
    // A '/' as the very last character: the error then names the slash itself.
    if (!hasCurrent_) {
        current = '/';
        ErrorChar();
    }
    // A line comment stops at the line feed, which stays current and is handled by LexText's loop.
    if (current == '/') {
        while (hasCurrent_ && current != '\n') NextChar();
        return;
    }
    if (current != '*') ErrorChar(); // names the character after the "/"
    for (;;) {
        NextChar();
        if (!hasCurrent_) ErrorAtPos("Unfinished block comment");
        if (current == '*' && position < length && source[position] == '/') {
            NextChar();
            NextChar();
            return;
        }
    }
}

// The closing quote must match the opening one: in "it's" the single quote is plain text.
void TTSCLexer::LexString(char quote) {
    std::string text;
    for (;;) {
        NextChar();
        if (!hasCurrent_) ErrorAtPos("Unfinished string");
        if (current == quote) break;
        if (current != '\\') {
            text += current;
            continue;
        }
        NextChar();
        if (!hasCurrent_) ErrorAtPos("Unfinished string");
        switch (current) {
        case 'a':
            text += '\a';
            break;
        case 'b':
            text += '\b';
            break;
        case 'f':
            text += '\f';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case 'v':
            text += '\v';
            break;
        case '0':
            text += '\0';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            // A backslash before the string's own quote gives that quote: \" inside "..." adds ",
            // while \' there is an unknown escape.
            if (current != quote) ErrorAtPos("Unknown escape sequence ('\\" + std::string(1, current) + "')");
            text += quote;
        }
    }
    // The token is made before stepping past the closing quote, so it records the quote's
    // position.
    NewToken(tscString, std::move(text));
    NextChar(); // past the closing quote
}

void TTSCLexer::LexIdent() {
    std::string text;
    while (hasCurrent_ && IsCharIdent(current)) TakeChar(text);
    // The word define makes NewToken, called next, give this very token the kind tscDefine instead
    // of tscIdent.
    if (SameText(text, "define")) pendingKind = tscDefine;
    NewToken(tscIdent, std::move(text));
}

// A minus is accepted only as the first character and at most one point is allowed: "-1.5" lexes,
// but "1-2" and "1.2.3" throw.
void TTSCLexer::LexNumber() {
    std::string text;
    bool point = false;
    bool digits = false;
    while (hasCurrent_ && IsCharNumberPart(current)) {
        if (current == '.') {
            if (point) ErrorAtPos("Multiple radix points found in floating point value");
            point = true;
        } else if (current == '-') {
            if (!text.empty()) ErrorAtPos("Unary minus must come at the start of a number");
        } else {
            digits = true;
        }
        TakeChar(text);
    }
    // An exponent, as large and small numbers are written ("1.00000000e+10").
    if (hasCurrent_ && digits && (current == 'e' || current == 'E')) {
        // An 'e' counts as an exponent only when a digit follows, after an optional sign. For
        // "1.00000000e+10" the peek skips '+' and sees '1', then takes "e+10".
        size_t next = position;
        if (next < length && (source[next] == '+' || source[next] == '-')) ++next;
        if (next < length && IsCharNumeric(source[next])) {
            TakeChar(text);
            if (current == '+' || current == '-') TakeChar(text);
            while (hasCurrent_ && IsCharNumeric(current)) TakeChar(text);
            // Rejects anything that would run on after the exponent, such as "1e5.0" or "1e5x".
            if (hasCurrent_ && (IsCharNumberPart(current) || IsCharIdent(current)))
                ErrorAtPos("Malformed exponent in number");
        }
    }
    // A letter right after the digits, as in "12abc", is not split into a number and a word.
    if (hasCurrent_ && IsCharIdent(current)) ErrorAtPos("Idents cannot start with a number");
    NewToken(tscNumber, std::move(text));
}

// koniecS is true while the last character is current, so a word or number that ends exactly at
// the end of the text throws instead of being cut short.
void TTSCLexer::TakeChar(std::string& text) {
    text += current;
    if (koniecS()) ErrorAtPos("Unexpected end of file");
    NextChar();
}

void TTSCLexer::NewToken(int kind, std::string text) {
    TTSCToken token;
    // A pending kind overrides the one asked for and is used up, so it affects only this token.
    token.kind = pendingKind != 0 ? pendingKind : kind;
    pendingKind = 0;
    token.text = std::move(text);
    token.line = line;
    token.column = column;
    tokens.push_back(std::move(token));
}
