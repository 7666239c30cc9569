/*
 * Keeps one column's texts and a sorted index that is built only when needed. Append extends an
 * index that is already built. Other edits drop the index, and SortedIndex or LowerBound rebuild
 * it. A rebuild inserts every data index in turn at the binary-searched lower bound of its text.
 */
#include "grid/find_list.h"

#include <algorithm>

namespace falblok {

int CompareText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void FindList::Append(const QString& text)
{
    texts_.append(text);
    // An unbuilt index is left alone, since its next rebuild takes in every text anyway.
    if (indexBuilt_)
        InsertSorted(Count() - 1);
}

void FindList::SetText(int dataIndex, const QString& text)
{
    texts_[dataIndex] = text;
    indexBuilt_ = false;
}

void FindList::Remove(int dataIndex)
{
    texts_.removeAt(dataIndex);
    indexBuilt_ = false;
}

void FindList::Clear()
{
    texts_.clear();
    indexBuilt_ = false;
}

const std::vector<int>& FindList::SortedIndex()
{
    if (!indexBuilt_)
        BuildIndex();
    return sorted_;
}

int FindList::LowerBound(const QString& key)
{
    if (!indexBuilt_)
        BuildIndex();
    return LowerBoundInIndex(key);
}

void FindList::BuildIndex()
{
    sorted_.clear();
    sorted_.reserve(texts_.size());
    for (int dataIndex = 0; dataIndex < Count(); ++dataIndex)
        InsertSorted(dataIndex);
    indexBuilt_ = true;
}

void FindList::InsertSorted(int dataIndex)
{
    const int position = LowerBoundInIndex(texts_[dataIndex]);
    sorted_.insert(sorted_.begin() + position, dataIndex);
}

int FindList::LowerBoundInIndex(const QString& key) const
{
    // partition_point needs sorted_ to be split by this predicate, and ascending CompareText order
    // guarantees that.
    const auto found = std::partition_point(sorted_.begin(), sorted_.end(), [&](int dataIndex) {
        return CompareText(texts_[dataIndex], key) < 0;
    });
    return static_cast<int>(found - sorted_.begin());
}

}  // namespace falblok
