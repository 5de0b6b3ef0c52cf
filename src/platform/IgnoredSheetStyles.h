/*
 * Receives every style call orcus makes while reading a sheet file and keeps none of it, so the
 * import holds cell texts only. Each group of setters fills nothing, and each commit_ call returns
 * 0 without storing anything, so the same 0 answers for every font, fill, border, protection,
 * number format, xf and cell style the file defines.
 */
#pragma once

#include <orcus/spreadsheet/import_interface.hpp>

namespace kavrelix {

// Styles as orcus reads them, all let go: the tables keep texts alone. orcus
// 0.17 reads an .ods file's styles whether or not they are wanted, and fails
// without somewhere to put them.
class IgnoredSheetStyles final : public orcus::spreadsheet::iface::import_styles {
    using color = orcus::spreadsheet::color_elem_t;

public:
    // set_font_count announces how many fonts follow; nothing is reserved for them, as none are
    // kept.
    void set_font_count(size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(orcus::spreadsheet::underline_t) override {}
    void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
    void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
    void set_font_underline_type(orcus::spreadsheet::underline_type_t) override {}
    void set_font_underline_color(color, color, color, color) override {}
    void set_font_color(color, color, color, color) override {}
    void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t) override {}
    void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t) override {}
    void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
    void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
    // Nothing is stored, so 0 is given for each font whatever attributes came before.
    size_t commit_font() override { return 0; }

    // Fills, borders and protection follow the same pattern: a count, setters, then a commit that
    // answers 0.
    void set_fill_count(size_t) override {}
    void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t) override {}
    void set_fill_fg_color(color, color, color, color) override {}
    void set_fill_bg_color(color, color, color, color) override {}
    size_t commit_fill() override { return 0; }

    void set_border_count(size_t) override {}
    void set_border_style(orcus::spreadsheet::border_direction_t,
                          orcus::spreadsheet::border_style_t) override {}
    void set_border_color(orcus::spreadsheet::border_direction_t, color, color, color,
                          color) override {}
    // Border width and its unit are discarded with the rest, so no length is converted.
    void set_border_width(orcus::spreadsheet::border_direction_t, double,
                          orcus::length_unit_t) override {}
    size_t commit_border() override { return 0; }

    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    size_t commit_cell_protection() override { return 0; }

    // Number format codes and identifiers are dropped along with their commit.
    void set_number_format_count(size_t) override {}
    void set_number_format_identifier(size_t) override {}
    void set_number_format_code(std::string_view) override {}
    size_t commit_number_format() override { return 0; }

    // Xf records link a cell to font, fill, border, protection and number format by number; these
    // setters accept the links and keep none.
    void set_cell_xf_count(size_t) override {}
    void set_cell_style_xf_count(size_t) override {}
    void set_dxf_count(size_t) override {}
    void set_xf_font(size_t) override {}
    void set_xf_fill(size_t) override {}
    void set_xf_border(size_t) override {}
    void set_xf_protection(size_t) override {}
    void set_xf_number_format(size_t) override {}
    void set_xf_style_xf(size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t) override {}
    void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t) override {}
    // Cell xf, cell style xf and dxf commits all answer 0, as none was recorded.
    size_t commit_cell_xf() override { return 0; }
    size_t commit_cell_style_xf() override { return 0; }
    size_t commit_dxf() override { return 0; }

    // Named cell styles and their parents are dropped last; with commit_cell_style below, every
    // style group ends in a commit that returns 0.
    void set_cell_style_count(size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(size_t) override {}
    void set_cell_style_builtin(size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    size_t commit_cell_style() override { return 0; }
};

} // namespace kavrelix
