#include "control/command_template.h"

#include <cstddef>

#include "shell/strings.h"

namespace recolino {

namespace {

/// Walks the template once, building the words.
class TemplateSplitter {
  public:
    TemplateSplitter(std::string_view text, const CommandPlaceholders& placeholders)
        : text_(text), placeholders_(placeholders) {}

    CommandWords Split() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                EndWord();
                ++pos_;
            } else if (c == '\'') {
                if (!SingleQuoted())
                    return Failed("'");
            } else if (c == '"') {
                if (!DoubleQuoted())
                    return Failed("\"");
            } else if (c == '\\') {
                ++pos_;
                if (pos_ < text_.size())
                    Keep(text_[pos_++]);
            } else if (c == '$') {
                Placeholder();
            } else {
                Keep(text_[pos_++]);
            }
        }
        EndWord();
        return {std::move(words_), ""};
    }

  private:
    bool SingleQuoted() {
        inWord_ = true;
        const std::size_t end = text_.find('\'', pos_ + 1);
        if (end == std::string_view::npos)
            return false;
        word_.append(text_.substr(pos_ + 1, end - pos_ - 1));
        pos_ = end + 1;
        return true;
    }

    bool DoubleQuoted() {
        inWord_ = true;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            const char c = text_[pos_];
            if (c == '\\' && pos_ + 1 < text_.size() &&
                std::string_view("\"\\$").find(text_[pos_ + 1]) != std::string_view::npos) {
                word_ += text_[pos_ + 1];
                pos_ += 2;
            } else if (c == '$') {
                Placeholder();
            } else {
                word_ += c;
                ++pos_;
            }
        }
        if (pos_ >= text_.size())
            return false;
        ++pos_;
        return true;
    }

    void Placeholder() {
        inWord_ = true;
        const std::string_view rest = text_.substr(pos_ + 1);
        const std::pair<std::string, std::string>* best = nullptr;
        for (const auto& placeholder : placeholders_) {
            const std::string& name = placeholder.first;
            if (StartsWithIgnoreCase(rest, name) &&
                (best == nullptr || name.size() > best->first.size()))
                best = &placeholder;
        }
        if (best == nullptr) {
            Keep(text_[pos_++]);
            return;
        }
        word_ += best->second;
        pos_ += 1 + best->first.size();
    }

    void Keep(char c) {
        inWord_ = true;
        word_ += c;
    }

    void EndWord() {
        if (inWord_)
            words_.push_back(std::move(word_));
        word_.clear();
        inWord_ = false;
    }

    CommandWords Failed(const std::string& quote) {
        return {{}, "unterminated " + quote + " quote"};
    }

    std::string_view text_;
    const CommandPlaceholders& placeholders_;
    std::size_t pos_ = 0;
    std::string word_;
    bool inWord_ = false;
    std::vector<std::string> words_;
};

}  // namespace

CommandWords SplitCommandTemplate(std::string_view text, const CommandPlaceholders& placeholders) {
    return TemplateSplitter(text, placeholders).Split();
}

}  // namespace recolino
