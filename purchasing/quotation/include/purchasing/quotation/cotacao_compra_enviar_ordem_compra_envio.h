// What the purchasing road of sending orders adds to the e-mail road of orders/envio_email.h:
// the flagged attachments of the process's requests, read on a connection of the window's own
// whose blob buffer fits the company's largest attachment.
#pragma once

#include <vector>

#include "data/database.h"
#include "data/dataset.h"
#include "orders/envio_email.h"

namespace purchasing {

// The blob buffer of the attachment connection, in kilobytes: the company's largest attachment
// (megabytes) and 5 more; 0 when the company has no parameter row.
double TamanhoBlobAnexos(double codigoEmpresa);

// Connects the attachment connection again with the module connection's server, company, user
// and password and the blob buffer; its after-connect handler runs as it connects.
void PreparaConexaoAnexos(data::TDatabase& modulo, data::TDatabase& anexos, double tamanhoBlob);

// The rows of the open attachment query (the flagged files of the requests bound to the
// process), in query order.
std::vector<orders::AnexoSolicitacao> LeAnexos(data::TDataSet& qryAnexos);

}  // namespace purchasing
