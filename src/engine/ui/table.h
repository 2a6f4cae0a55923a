#pragma once

#include <functional>

#include "engine/scene/template.h"
#include "engine/ui/ui_element.h"

namespace vh {

/// As a field: "Field:Title:width". The widths are shares of their sum.
struct TableColumn {
    std::string Field, Title;
    float Width = 1;
};

void ReadField(TableColumn& value, const FieldSource& source);

/// Shows records in rows. Content chooses the columns by naming fields, and code says what each field reads.
class Table final : public UiElement {
public:
    /// `read(record, field)` gives a cell's text, which is shown as it stands.
    template <class Records, class Read>
    void Show(const Records& records, Read read) {
        ShowRows(records.size(), [&](std::size_t row, std::string_view field) { return read(records[row], field); });
    }

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void ShowRows(std::size_t count, const std::function<std::string(std::size_t, std::string_view)>& read);
    void AddCells(Ref<Object> row, const Asset<Template>& cell);

    std::vector<TableColumn> m_Columns;
    Ref<Object> m_Header, m_Body;
    /// The cells are labels. A row's image is shown on every second row.
    Asset<Template> m_HeaderCell, m_Row, m_Cell;
    std::vector<Ref<Object>> Rows;
};

}  // namespace vh
