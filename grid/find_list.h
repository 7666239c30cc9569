#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace falblok {

// The grid's case-insensitive text order: QString::compare with Qt::CaseInsensitive,
// i.e. UTF-16 code units after case folding. It is the same on every machine and
// locale, and for the texts the grid holds it keeps byte order where that matters:
// space < digits < letters, so numbers right-aligned with spaces sort as numbers
// ("  1" < " 10" < "100"). Cyrillic letters sort alphabetically except Ё/ё, which
// sort after the other letters. Two texts are equal when they differ only in case.
[[nodiscard]] int CompareText(const QString& a, const QString& b);

// One column's texts in data order (data index 0 is the first appended row) and a
// sorted index over them: data indices in ascending CompareText order, equal texts
// with the later data index first. The index is built only when asked for and
// dropped by every change it cannot follow cheaply.
class FindList final {
public:
    [[nodiscard]] int Count() const { return static_cast<int>(texts_.size()); }
    // dataIndex must be in 0..Count()-1.
    [[nodiscard]] const QString& Text(int dataIndex) const { return texts_[dataIndex]; }

    // Adds a text with the next data index; a built index takes it in its place.
    void Append(const QString& text);
    // Replaces a text; the index is dropped and rebuilt when next needed.
    void SetText(int dataIndex, const QString& text);
    // Removes a text; the data indices above it move down by one and the index is
    // dropped.
    void Remove(int dataIndex);
    void Clear();

    // The sorted index, built on first use.
    [[nodiscard]] const std::vector<int>& SortedIndex();
    // The first sorted position whose text is not below key (Count() when all are).
    [[nodiscard]] int LowerBound(const QString& key);

private:
    void BuildIndex();
    // Inserts dataIndex at the lower bound of its text. As data indices arrive in
    // rising order, this puts a later row before the equal texts already there.
    void InsertSorted(int dataIndex);
    [[nodiscard]] int LowerBoundInIndex(const QString& key) const;

    QStringList texts_;
    std::vector<int> sorted_;
    bool indexBuilt_ = false;
};

}  // namespace falblok
