// A shown form and a client dataset of three customers behind a data source: what the
// data-aware control tests put their controls on.
#pragma once

#include <gtest/gtest.h>

#include <data/client_dataset.h>
#include <data/data_source.h>
#include <ui/form.h>

namespace ui_test {

class DataControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& defs = customers.FieldDefs();
        defs.Add("ID", data::TFieldType::ftInteger);
        defs.Add("NOME", data::TFieldType::ftString, 10);
        defs.Add("ATIVO", data::TFieldType::ftString, 1);
        defs.Add("TIPO", data::TFieldType::ftString, 1);
        defs.Add("LIMITE", data::TFieldType::ftFloat);
        customers.CreateDataSet();
        AddCustomer(1, "Ana", "1", "F");
        AddCustomer(2, "Bruno", "0", "J");
        AddCustomer(3, "Carla", "", "");
        customers.MergeChangeLog();
        customers.First();
        source.SetDataSet(&customers);
        form = ui::CreateForm<ui::TForm>(nullptr);
        form->SetBounds(0, 0, 640, 480);
    }

    void TearDown() override { form->Free(); }

    void AddCustomer(int id, const char* name, const char* active, const char* kind) {
        customers.Append();
        customers.FieldByName("ID").SetAsInteger(id);
        customers.FieldByName("NOME").SetAsString(name);
        customers.FieldByName("ATIVO").SetAsString(active);
        customers.FieldByName("TIPO").SetAsString(kind);
        customers.FieldByName("LIMITE").SetAsFloat(id * 100.5);
        customers.Post();
    }

    // A control of class T placed on the form, bound to `field` of the customers.
    template <class T>
    T* Bound(const std::string& field) {
        auto* control = new T(form);
        control->SetParent(form);
        control->SetDataSource(&source);
        control->SetDataField(field);
        return control;
    }

    std::string Stored(const std::string& field) const {
        return customers.FieldByName(field).AsString();
    }

    data::TClientDataSet customers{"CDS_Cliente"};
    data::TDataSource source{"DS_Cliente"};
    ui::TForm* form = nullptr;
};

}  // namespace ui_test
