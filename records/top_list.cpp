#include "records/top_list.h"

#include "records/data_folders.h"
#include "records/data_path.h"
#include "records/pad_text.h"

namespace falblok {

QString TopFilePath(const QString& workingFolder)
{
    return ResolveDataPath(workingFolder, DataFolderName.toString() + u'/' + TopFileName.toString());
}

QString TopCellText(int column, const QString& text)
{
    const TopColumn& field = TopColumns[static_cast<size_t>(column)];
    return field.alignment == FieldAlignment::Right ? PadLeft(text, field.width, u' ') : PadRight(text, field.width, u' ');
}

TopList::TopList()
{
    FindGridProperties& properties = fg_.Properties();
    for (const TopColumn& column : TopColumns)
        properties.ColumnTitle.append(column.title.toString());
    properties.TitleHeight = TopTitleHeight;
    properties.SortDesc = true;
}

void TopList::PutInEntryOrder()
{
    FindGridProperties& properties = fg_.Properties();
    properties.SortDesc = false;
    (void)fg_.Search(1, QString());
    (void)fg_.Search(0, QString());
    properties.SortDesc = true;
}

void TopList::Empty()
{
    fg_.Clear();
    records_.clear();
}

}  // namespace falblok
