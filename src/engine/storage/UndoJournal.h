#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PreferenceValue.h"
#include "engine/storage/Table.h"

namespace brumvale {

/// What the changes made while a batch is open replaced, so that an abandoned batch can be put back. Batches nest; the
/// journal is emptied when the outermost one closes.
class UndoJournal {
public:
    struct Undo {
        std::string table;  // Empty for a preference.
        std::int32_t key = 0;
        std::string valueKey;
        std::optional<TableRow> row;
        std::optional<PreferenceValue> value;
    };

    /// Opens a batch, and returns its mark.
    std::size_t Open() {
        ++open_;
        return entries_.size();
    }
    bool Recording() const { return open_ > 0; }
    void Record(Undo undo) { entries_.push_back(std::move(undo)); }
    /// Closes the batch of `mark`. Unless it was committed, hands what each of its changes replaced to `putBack`, the
    /// latest first.
    template <class PutBack>
    void Close(std::size_t mark, bool committed, PutBack putBack) {
        --open_;
        while (!committed && entries_.size() > mark) {
            Undo undo = std::move(entries_.back());
            entries_.pop_back();
            putBack(std::move(undo));
        }
        if (open_ == 0) entries_.clear();
    }

private:
    std::vector<Undo> entries_;
    int open_ = 0;
};

}  // namespace brumvale
