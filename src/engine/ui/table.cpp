/*
 * Builds a grid of labels from column descriptions and fills it with text. The header's cells are
 * made once on creation, while rows are added or destroyed as the count of records changes and are
 * otherwise reused. Cells are named after their column's field, and that name is how the text
 * later finds its label.
 */
#include "engine/ui/table.h"

#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace vh {

void ReadField(TableColumn& value, const FieldSource& source) {
    const std::vector<std::string> parts = Split(source.Text, ':');
    if (parts.size() != 3) source.Reject("a column such as Level:Lvl:1");
    value = {parts[0], parts[1]};
    ReadField(value.Width, source.WithText(parts[2]));
    // AddCells divides by the sum of the widths.
    if (value.Width <= 0) source.Reject("a width above 0");
}

VH_DESCRIBE(Table, UiElement, m_Columns, m_Header, m_Body, m_HeaderCell, m_Row, m_Cell)

void Table::OnCreate() {
    UiElement::OnCreate();
    AddCells(m_Header, m_HeaderCell);
    for (const TableColumn& column : m_Columns) m_Header->Child(column.Field)->Require<Label>()->SetText(column.Title);
}

void Table::ShowRows(std::size_t count, const std::function<std::string(std::size_t, std::string_view)>& read) {
    for (; Rows.size() > count; Rows.pop_back()) Rows.back()->DestroyObject();
    while (Rows.size() < count) {
        const Ref<Object> row = Rows.emplace_back(Instantiate(m_Row, m_Body));
        // The new row is already counted here, so the second, fourth and sixth rows get the
        // stripe.
        if (const Ref<UiVisual> stripe = row->Get<UiVisual>()) stripe->SetEnabled(Rows.size() % 2 == 0);
        AddCells(row, m_Cell);
    }
    for (std::size_t row = 0; row < count; ++row) {
        for (const TableColumn& column : m_Columns) {
            Rows[row]->Child(column.Field)->Require<Label>()->SetText(read(row, column.Field));
        }
    }
}

void Table::AddCells(Ref<Object> row, const Asset<Template>& cell) {
    float total = 0, left = 0;
    for (const TableColumn& column : m_Columns) total += column.Width;
    for (const TableColumn& column : m_Columns) {
        const Ref<UiRect> rect = Instantiate(cell, row)->Require<UiRect>();
        rect->SetName(column.Field);
        // Widths of 1 and 3 give a total of 4, so the first cell spans 0 to 0.25 of the row and
        // the second 0.25 to 1.
        rect->SetAnchor({left / total, 0}, {(left + column.Width) / total, 1});
        left += column.Width;
    }
}

}  // namespace vh
