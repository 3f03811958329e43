#include "secretmasking.h"

#include <QRegularExpression>
#include <QStringView>

namespace
{
const QLatin1String kMask("***");

// A key that names a secret, then "=" or ":" with blanks around it on the same line.
const QRegularExpression &secretKeyPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            "\\b[A-Za-z0-9_-]*(?:passw|psk|secret|token)[A-Za-z0-9_-]*[ \\t]*[=:][ \\t]*"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The user-info of a URL: what lies between "scheme://" and the last "@" of the authority.
const QRegularExpression &urlUserInfoPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b([A-Za-z][A-Za-z0-9+.-]*://)[^\\s/?#]*@"));
    return pattern;
}

const QRegularExpression &cryptHashPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\$(?:1|2a|2b|2y|2|5|6|y|gy|7)\\$[^\\s'\"\\\\]+"));
    return pattern;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Whether a position of a line lies inside a string that the Qt message log quoted: after an odd
// number of unescaped double quotes since the line began.
class QuotedStringTracker
{
public:
    explicit QuotedStringTracker(const QString &text) : _text(text) {}

    bool insideAt(qsizetype position)
    {
        for (; _position < position; ++_position) {
            const QChar c = _text.at(_position);
            if (c == u'\n')
                _inside = false;
            else if (_inside && c == u'\\' && _position + 1 < _text.size() &&
                     _text.at(_position + 1) != u'\n')
                ++_position;
            else if (c == u'"')
                _inside = !_inside;
        }
        return _inside;
    }

private:
    const QString &_text;
    qsizetype _position = 0;
    bool _inside = false;
};

// Reads a line one character at a time. Inside a string the Qt message log quoted, it reads the
// characters as they were before quoting: an escape sequence gives one character, and the
// closing quote ends the string.
class MessageReader
{
public:
    MessageReader(const QString &text, qsizetype position, bool inQuotedString)
        : _text(text), _position(position), _quoted(inQuotedString)
    {
    }

    qsizetype position() const { return _position; }

    // The next character; false at the end of the line or of the quoted string.
    bool next(QChar *c)
    {
        // After a hexadecimal escape Qt breaks the string with "" and goes on.
        while (_quoted && at(_position, u'"') && at(_position + 1, u'"'))
            _position += 2;
        if (_position >= _text.size() || _text.at(_position) == u'\n')
            return false;
        const QChar first = _text.at(_position);
        if (_quoted && first == u'"')
            return false;
        ++_position;
        *c = first;
        if (_quoted && first == u'\\' && _position < _text.size() && _text.at(_position) != u'\n')
            *c = escapedCharacter();
        return true;
    }

private:
    bool at(qsizetype position, char16_t c) const
    {
        return position < _text.size() && _text.at(position) == c;
    }

    // The character of the escape sequence whose backslash has just been read.
    QChar escapedCharacter()
    {
        const QChar kind = _text.at(_position++);
        switch (kind.unicode()) {
        case u'n':
            return QChar(u'\n');
        case u't':
            return QChar(u'\t');
        case u'r':
            return QChar(u'\r');
        case u'f':
            return QChar(u'\f');
        case u'v':
            return QChar(u'\v');
        case u'x':
            return QChar(hexNumber(2));
        case u'u':
            return QChar(hexNumber(4));
        case u'U':
            hexNumber(8);
            return QChar(QChar::ReplacementCharacter);
        default:
            return kind;
        }
    }

    char16_t hexNumber(int maxDigits)
    {
        char16_t value = 0;
        for (int i = 0; i < maxDigits && _position < _text.size(); ++i, ++_position) {
            const int digit = hexValue(_text.at(_position));
            if (digit < 0)
                break;
            value = static_cast<char16_t>(value * 16 + digit);
        }
        return value;
    }

    const QString &_text;
    qsizetype _position;
    bool _quoted;
};

// Where the value that begins at `start` ends: a word as a shell reads it (plain characters,
// backslash escapes, '…' and "…" parts) up to unquoted white space or the end of the line. A
// quote left open runs to the end of the line.
qsizetype valueEnd(const QString &text, qsizetype start, bool inQuotedString)
{
    MessageReader reader(text, start, inQuotedString);
    QChar quote;
    qsizetype end = start;
    for (QChar c; reader.next(&c); end = reader.position()) {
        if (quote.isNull() && c.isSpace())
            break;
        if (c == u'\\' && quote != u'\'')
            reader.next(&c);
        else if (quote.isNull() && (c == u'\'' || c == u'"'))
            quote = c;
        else if (c == quote)
            quote = QChar();
    }
    return end;
}

// The patterns match nothing in a text with a lone surrogate: each becomes a replacement
// character, as the log's UTF-8 would have it anyway.
QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString maskSecretValues(const QString &text)
{
    QString masked;
    QuotedStringTracker quoting(text);
    qsizetype copied = 0;
    qsizetype offset = 0;
    for (;;) {
        const QRegularExpressionMatch key = secretKeyPattern().match(text, offset);
        if (!key.hasMatch())
            break;
        const qsizetype start = key.capturedEnd();
        const qsizetype end = valueEnd(text, start, quoting.insideAt(key.capturedStart()));
        if (end > start) {
            masked += QStringView(text).mid(copied, start - copied);
            masked += kMask;
            copied = end;
        }
        offset = end;
    }
    masked += QStringView(text).mid(copied);
    return masked;
}
} // namespace

QString maskLogSecrets(const QString &text)
{
    QString masked = withoutLoneSurrogates(text);
    // User-info first: a password in it may hold anything, a key's name too.
    masked.replace(urlUserInfoPattern(), QStringLiteral("\\1***@"));
    masked = maskSecretValues(masked);
    masked.replace(cryptHashPattern(), QStringLiteral("$***"));
    return masked;
}
