#include "epg/xmltv_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "epg/xmltv_time.h"
#include "shell/numbers.h"
#include "shell/strings.h"
#include "shell/translator.h"

namespace recolino {

namespace {

/// Where the parse is: the depth of each element that matters.
enum Depth { kRoot = 1, kEntry = 2, kField = 3 };

const char* Attribute(const XML_Char** attributes, const char* name) {
    for (int i = 0; attributes[i] != nullptr; i += 2)
        if (std::strcmp(attributes[i], name) == 0)
            return attributes[i + 1];
    return "";
}

/// "de", "de-AT" and "de_DE" all speak German.
bool SameLanguage(std::string_view lang, std::string_view wanted) {
    const std::string_view primary = lang.substr(0, lang.find_first_of("-_"));
    return !wanted.empty() && EqualsIgnoreCase(primary, wanted);
}

/// A text given in several languages: the first one, until one in the wanted language comes.
struct LanguageChoice {
    std::string text;
    bool taken = false;
    bool wanted = false;

    void Offer(std::string&& candidate, std::string_view lang, std::string_view wantedLanguage) {
        const bool isWanted = SameLanguage(lang, wantedLanguage);
        if (taken && (wanted || !isWanted))
            return;
        text = std::move(candidate);
        taken = true;
        wanted = isWanted;
    }
};

/// The text without blanks, tabs and line breaks at either end.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The trimmed text with each line break as "<br>", the way the guide table keeps them.
std::string WithBreakTags(std::string_view text) {
    text = Trimmed(text);
    std::string tagged;
    tagged.reserve(text.size() + 32);
    for (const char c : text) {
        if (c == '\n')
            tagged += "<br>";
        else if (c != '\r')
            tagged += c;
    }
    return tagged;
}

}  // namespace

class XmlTvReader::Parse {
  public:
    Parse(std::string language, Sink sink, std::size_t pieceBytes)
        : language_(std::move(language)),
          sink_(std::move(sink)),
          pieceBytes_(static_cast<int>(std::clamp<std::size_t>(pieceBytes, 1, kPieceBytes))),
          parser_(XML_ParserCreate(nullptr)) {
        if (parser_ == nullptr)
            throw std::bad_alloc();
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, &Parse::OnStart, &Parse::OnEnd);
        XML_SetCharacterDataHandler(parser_, &Parse::OnText);
        XML_SetEntityDeclHandler(parser_, &Parse::OnEntityDeclaration);
    }
    ~Parse() { XML_ParserFree(parser_); }
    Parse(const Parse&) = delete;
    Parse& operator=(const Parse&) = delete;

    bool Read(std::istream& in, const std::function<bool()>& cancelled) {
        for (;;) {
            if (cancelled())
                return false;
            void* buffer = XML_GetBuffer(parser_, pieceBytes_);
            if (buffer == nullptr)
                return Fail(XML_ErrorString(XML_GetErrorCode(parser_)));
            in.read(static_cast<char*>(buffer), pieceBytes_);
            const auto read = static_cast<int>(in.gcount());
            const bool last = read == 0;
            if (!markup_.Scan(static_cast<const char*>(buffer), static_cast<std::size_t>(read)))
                return Fail(FormatText(TL("XmlTv.Error.MarkupTooLong", "Tag länger als %s Bytes"),
                                       {IntToStr(static_cast<long long>(kMaxMarkupBytes))}));
            if (XML_ParseBuffer(parser_, read, last) != XML_STATUS_OK)
                return Fail(stopReason_.empty() ? XML_ErrorString(XML_GetErrorCode(parser_))
                                                : stopReason_);
            if (last)
                return true;
        }
    }

    std::optional<XmlTvError> error;
    XmlTvSkips skips;

  private:
    /// Measures each piece of markup ("<" to ">") as the bytes go by; a ">" inside an
    /// attribute value ends it early, which only makes the limit laxer.
    class MarkupLength {
      public:
        /// False once a piece of markup has grown beyond the limit.
        bool Scan(const char* bytes, std::size_t count) {
            const char* at = bytes;
            const char* const end = bytes + count;
            while (at < end) {
                if (length_ == 0) {
                    const char* open = Find(at, end, '<');
                    if (open == end)
                        return true;
                    length_ = 1;
                    at = open + 1;
                    continue;
                }
                const char* close = Find(at, end, '>');
                length_ += static_cast<std::size_t>(close - at);
                if (length_ > kMaxMarkupBytes)
                    return false;
                if (close == end)
                    return true;
                length_ = 0;
                at = close + 1;
            }
            return true;
        }

      private:
        static const char* Find(const char* from, const char* end, char wanted) {
            const void* found = std::memchr(from, wanted, static_cast<std::size_t>(end - from));
            return found != nullptr ? static_cast<const char*>(found) : end;
        }

        std::size_t length_ = 0;  ///< bytes of the open piece of markup; 0 outside markup
    };

    bool Fail(std::string reason) {
        error = XmlTvError{static_cast<long>(XML_GetCurrentLineNumber(parser_)),
                           static_cast<long>(XML_GetCurrentColumnNumber(parser_)) + 1,
                           std::move(reason)};
        return false;
    }
    void Stop(std::string reason) {
        stopReason_ = std::move(reason);
        XML_StopParser(parser_, XML_FALSE);
    }

    static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<Parse*>(self)->Start(name, attributes);
    }
    static void XMLCALL OnEnd(void* self, const XML_Char* name) {
        static_cast<Parse*>(self)->End(name);
    }
    static void XMLCALL OnText(void* self, const XML_Char* text, int length) {
        static_cast<Parse*>(self)->Text(std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void XMLCALL OnEntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int,
                                            const XML_Char*, const XML_Char*, const XML_Char*,
                                            const XML_Char*) {
        static_cast<Parse*>(self)->Stop(
            TL("XmlTv.Error.EntityDeclared", "Entity-Deklarationen werden nicht angenommen"));
    }

    void Start(const XML_Char* name, const XML_Char** attributes) {
        ++depth_;
        if (depth_ > kMaxDepth)
            Stop(
                FormatText(TL("XmlTv.Error.TooDeep", "Elemente tiefer als %s Ebenen verschachtelt"),
                           {IntToStr(kMaxDepth)}));
        else if (depth_ == kRoot && std::strcmp(name, "tv") != 0)
            Stop(FormatText(TL("XmlTv.Error.NotXmlTv", "keine XMLTV-Datei (Wurzelelement <%s>)"),
                            {name}));
        else if (depth_ == kEntry)
            StartEntry(name, attributes);
        else if (depth_ == kField)
            StartField(name, attributes);
    }

    void StartEntry(const XML_Char* name, const XML_Char** attributes) {
        entry_ = std::strcmp(name, "channel") == 0     ? Entry::Channel
                 : std::strcmp(name, "programme") == 0 ? Entry::Programme
                                                       : Entry::None;
        if (entry_ == Entry::Channel) {
            channelId_ = Utf8PrefixBytes(Attribute(attributes, "id"), kMaxChannelIdBytes);
            displayName_.clear();
        } else if (entry_ == Entry::Programme) {
            channelId_ = Utf8PrefixBytes(Attribute(attributes, "channel"), kMaxChannelIdBytes);
            start_ = ParseXmlTvTime(Attribute(attributes, "start"));
            stop_ = ParseXmlTvTime(Attribute(attributes, "stop"));
            title_ = {};
            description_ = {};
        }
    }

    void StartField(const XML_Char* name, const XML_Char** attributes) {
        field_ = Field::None;
        if (entry_ == Entry::Channel && std::strcmp(name, "display-name") == 0 &&
            displayName_.empty())
            field_ = Field::DisplayName;
        else if (entry_ == Entry::Programme && std::strcmp(name, "title") == 0)
            field_ = Field::Title;
        else if (entry_ == Entry::Programme && std::strcmp(name, "desc") == 0)
            field_ = Field::Description;
        fieldLanguage_ = Attribute(attributes, "lang");
        text_.clear();
    }

    void Text(std::string_view text) {
        if (depth_ != kField || field_ == Field::None)
            return;
        text_.append(
            text.substr(0, kMaxDescriptionBytes - std::min(text_.size(), kMaxDescriptionBytes)));
    }

    void End(const XML_Char*) {
        if (depth_ == kField)
            EndField();
        else if (depth_ == kEntry)
            EndEntry();
        --depth_;
    }

    void EndField() {
        if (field_ == Field::DisplayName)
            displayName_ = OneLine(Trimmed(Utf8Prefix(text_, kMaxChannelChars)));
        else if (field_ == Field::Title)
            title_.Offer(OneLine(Trimmed(Utf8Prefix(text_, kMaxTitleChars))), fieldLanguage_,
                         language_);
        else if (field_ == Field::Description)
            description_.Offer(WithBreakTags(WithoutBrokenTail(text_)), fieldLanguage_, language_);
        field_ = Field::None;
    }

    void EndEntry() {
        if (entry_ == Entry::Channel && !displayName_.empty() && IsRoomFor(channels_, channelId_))
            channels_.try_emplace(channelId_, displayName_);
        else if (entry_ == Entry::Programme)
            HandOverProgramme();
        entry_ = Entry::None;
    }

    /// Whether the channel is known or one more fits; stops the read when not.
    template <class Channels>
    bool IsRoomFor(const Channels& channels, const std::string& channel) {
        if (channels.size() < kMaxChannels || channels.contains(channel))
            return true;
        Stop(FormatText(TL("XmlTv.Error.TooManyChannels", "mehr als %s Kanäle"),
                        {IntToStr(static_cast<long long>(kMaxChannels))}));
        return false;
    }

    void HandOverProgramme() {
        if (!start_ || title_.text.empty()) {
            ++(start_ ? skips.noTitle : skips.noStart);
            return;
        }
        const auto channel = channels_.find(channelId_);
        XmlTvProgramme programme;
        programme.channel = channel != channels_.end()
                                ? channel->second
                                : OneLine(Trimmed(Utf8Prefix(channelId_, kMaxChannelChars)));
        if (!IsRoomFor(programmeChannels_, programme.channel))
            return;
        programmeChannels_.insert(programme.channel);
        programme.channelId = channelId_;
        programme.start = *start_;
        programme.stop = stop_;
        programme.title = std::move(title_.text);
        programme.description = std::move(description_.text);
        sink_(std::move(programme));
    }

    enum class Entry { None, Channel, Programme };
    enum class Field { None, DisplayName, Title, Description };

    std::string language_;
    Sink sink_;
    int pieceBytes_;
    XML_Parser parser_;
    std::string stopReason_;
    MarkupLength markup_;
    int depth_ = 0;
    Entry entry_ = Entry::None;
    Field field_ = Field::None;
    std::string fieldLanguage_;
    std::string text_;
    std::string channelId_;
    std::string displayName_;
    std::optional<std::int64_t> start_;
    std::optional<std::int64_t> stop_;
    LanguageChoice title_;
    LanguageChoice description_;
    std::unordered_map<std::string, std::string> channels_;  ///< id -> first display name
    std::unordered_set<std::string> programmeChannels_;      ///< the channels of broadcasts
};

XmlTvReader::XmlTvReader(std::string language, Sink sink, std::size_t pieceBytes)
    : parse_(std::make_unique<Parse>(std::move(language), std::move(sink), pieceBytes)) {}

XmlTvReader::~XmlTvReader() = default;

bool XmlTvReader::Read(std::istream& in, const std::function<bool()>& cancelled) {
    return parse_->Read(in, cancelled);
}

const std::optional<XmlTvError>& XmlTvReader::Error() const {
    return parse_->error;
}

int XmlTvReader::Skipped() const {
    return parse_->skips.Total();
}

const XmlTvSkips& XmlTvReader::Skips() const {
    return parse_->skips;
}

std::string DescribeSkips(const XmlTvSkips& skips) {
    const std::pair<int, std::string> reasons[] = {
        {skips.noStart, TL("XmlTv.Msg.SkippedNoStart", "ohne gültige Startzeit")},
        {skips.noTitle, TL("XmlTv.Msg.SkippedNoTitle", "ohne Titel")},
        {skips.farAhead, TL("XmlTv.Msg.SkippedFarAhead", "mehr als ein Jahr voraus")},
    };
    std::string text;
    for (const auto& [count, reason] : reasons) {
        if (count == 0)
            continue;
        text += (text.empty() ? "" : ", ") + IntToStr(count) + " " + reason;
    }
    return text;
}

}  // namespace recolino
