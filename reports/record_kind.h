// The two kinds of record the reports number: individuals (RIN) and
// marriages (MRIN).
#ifndef WIRLO_REPORTS_RECORD_KIND_H_
#define WIRLO_REPORTS_RECORD_KIND_H_

namespace wirlo {

enum class RecordKind { RIN, MRIN };

}  // namespace wirlo

#endif  // WIRLO_REPORTS_RECORD_KIND_H_
