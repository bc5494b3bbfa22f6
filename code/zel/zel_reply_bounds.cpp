#include "zel_reply_bounds.h"

#include <QByteArray>
#include <QXmlStreamReader>

bool zel_json_depth_within(const char *text, std::size_t length, int max_depth)
{
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;  // the escaped character
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

bool zel_xml_depth_within(const char *text, std::size_t length, int max_depth)
{
    QXmlStreamReader reader(QByteArray::fromRawData(text, static_cast<qsizetype>(length)));
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > max_depth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}
