// The documents' Spanish labels, as the translation tables of the windows printing them give them.
#include "orders/textos_documento.h"

#include <map>

#include "lang/language_dispatcher.h"
#include "rtl/ascii.h"
#include "shell/module_context.h"

namespace orders {

namespace {

constexpr int kEspanhol = 2;

// Built at the first call and shared by later ones. The keys are whole labels, so punctuation and
// trailing blanks count: "SEQ." and "SEQ" are separate entries, and a label changed in a document
// must be changed here as well.
const std::map<std::string, std::string>& Espanhol() {
    static const std::map<std::string, std::string> textos = {
        {"Faturar para:", "Facturar a:"},
        {"Endereço:", "Dirección:"},
        {"Município:", "Ciudad:"},
        {"Fone/Fax:", "Teléfono/Fax:"},
        {"CNPJ / I.E.:", "RUC:"},
        {"Emissão:", "Emisión:"},
        {"Ordem de Compra Nº", "Orden de Compra N º"},
        {"Fornecedor:", "Proveedor:"},
        {"CNPJ:", "RUC:"},
        {"Cidade:", "Ciudad:"},
        {"Vendedor(a):", "Contacto:"},
        {"Fone:", "Tel.:"},
        {"Frete:", "Flete:"},
        {"Prazo de Entrega:", "Plazo de Entrega:"},
        {"Moeda:", "Moneda:"},
        {"Condições de Pagamento:", "Forma de Pago:"},
        {"Data Vencimento", "Fecha Vencimiento"},
        {"Dias Vencimento", "Días Vencimiento"},
        {"Valor Parcela", "Valor Cuota"},
        {"Processo de Compra:", "Proceso de Compra:"},
        {"Local Entrega:", "Local de Entrega:"},
        {"Endereço Entrega:", "Dirección Entrega:"},
        {"Bairro Entrega:", "Barrio Entrega:"},
        {"Município Entrega:", "Ciudad Entrega:"},
        {"Estado Entrega:", "Depto. Entrega:"},
        {"Cep Entrega:", "Cód. Postal Entrega:"},
        {"Observação:", "Observación:"},
        {"SEQ.", "SEC."},
        {"QTDE", "CANT."},
        {"PRODUTO", "PRODUCTO"},
        {"VALOR UNITÁRIO", "VALOR UNITARIO"},
        {"Solicitação:", "Solicitud:"},
        {"Quantidade:", "Cantidad:"},
        {"Obj. Custo:", "Obj. Costo:"},
        {"Empenho:", "Compromiso:"},
        {"Conta Contábil:", "Cuenta Contable:"},
        {"Aprovado Eletronicamente por:", "Aprobado Electrónicamente por:"},
        {"Descontos:", "Descuentos:"},
        {"Acréscimos:", "Recargos:"},
        {"Ordem de Compra Aprovada Eletronicamente por: ",
         "Orden de Compra Aprobada Electrónicamente por: "},
        {"Data", "Fecha"},
        {"Aprovação", "Aprobación"},
        {"LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO",
         "LEER CON ATENCIÓN LAS CONDICIONES GENERALES DE SUMINISTRO"},
        {"ZEVRA - Sistemas Corporativos", "Valtrino - Sistemas Corporativos"},
        // The quotation request.
        {"CNPJ / I.E:", "RUC:"},
        {"Processo Compra:", "Proceso Compra:"},
        {"Solicitamos proposta para fornecimento de materiais abaixo relacionados.",
         "Solicitamos una cotizacion para los articulos que figuran a continuación."},
        {"Obs: Devolver sua proposta neste mesmo impresso.",
         "Obs: Devolver su cotización en este mismo impreso."},
        {"Inscr. Estadual:", "Inscr. Estatal:"},
        {"Data Entrega:", "Fecha Entrega:"},
        {"SEQ", "SEC"},
        {"UND", "UND"},
        {"VALOR", "VALOR"},
        {"UNITÁRIO", "UNITARIO"},
        {"IMPOSTO", "IMPUESTO"},
        {"TOTAL", "TOTAL"},
        {"MARCA", "MARCA"},
        {"PRAZO", "PLAZO"},
        {"ENTREGA", "ENTREGA"},
        {"CÓDIGO", "CÓDIGO"},
        {"INTERNO", "INTERNO"},
        {"Valor Total:", "Valor Total:"},
        {"Local de Entrega:", "Lugar de Entrega:"},
        {"OBS:", "OBS:"},
        {"Condições de Fornecimentos:", "Condiciones de Suministro:"},
        {"Pagamento:", "Pago:"},
        {"Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar",
         "Flete por Cuenta:      (  ) Emisor    (  ) Destinatario    (  ) A Retirar"},
        {"Entrega Local:", "Entrega Lugar:"},
        {"Prazo Entrega:", "Plazo Entrega:"},
    };
    return textos;
}

// The mask's places for a digit.
bool Lugar(char c) {
    return c == '9' || c == '0' || c == '#';
}

}  // namespace

// Labels are looked up by their Portuguese text. One without an entry comes back unchanged, so a
// missing translation prints in Portuguese instead of failing.
std::string TextoDocumento(const std::string& portugues, int idioma) {
    if (idioma != kEspanhol)
        return portugues;
    const auto achado = Espanhol().find(portugues);
    return achado == Espanhol().end() ? portugues : achado->second;
}

// Without a language dispatcher the answer is 1, which TextoDocumento leaves in Portuguese because
// it differs from kEspanhol.
int IdiomaDocumento() {
    const lang::TsiLangDispatcher* idiomas = shell::Module().languages;
    return idiomas == nullptr ? 1 : idiomas->ActiveLanguage();
}

// Lays the digits of a number into a mask, or returns the number untouched when the two don't fit.
// With the mask "99.999-99;0;_", "1234567" becomes "12.345-67".
std::string AplicaMascara(const std::string& mascara, const std::string& numero) {
    // What follows the first semicolon is not part of the drawing. Without a semicolon, find gives
    // npos and substr takes the whole mask.
    const std::string desenho = mascara.substr(0, mascara.find(';'));
    std::string digitos;
    for (char c : numero)
        if (rtl::ascii::IsDigit(c))
            digitos += c;
    // Counting the places beforehand lets the fit be decided before a character is written.
    std::size_t lugares = 0;
    for (char c : desenho)
        lugares += Lugar(c) ? 1 : 0;
    // Three cases keep the number as it came: a mask with no places, an empty one included; a
    // digit count unlike the places, as 6 digits for 7; and a number holding anything but digits.
    // "12.345-67" has 7 digits in 9 characters, so an already formatted number isn't formatted
    // twice.
    if (lugares == 0 || digitos.size() != lugares || digitos.size() != numero.size())
        return numero;
    std::string texto;
    std::size_t proximo = 0;
    // Places take the next digit and other characters are copied as they stand. proximo can't run
    // past digitos, since the test above made its size equal to the number of places.
    for (char c : desenho)
        texto += Lugar(c) ? digitos[proximo++] : c;
    return texto;
}

}  // namespace orders
