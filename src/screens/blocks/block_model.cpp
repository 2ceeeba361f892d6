/*
 * Holds the id of the block on show and looks the record up in the store at each use.
 */
#include "block_model.h"

#include "screens/blocks/blocks_log.h"

#include "model/model_context.h"
#include "model/study_session.h"

void BlockModel::setBlockID(double id) {
    // Tested before started(), so setting the same id again after the start logs no warning.
    if (qint64(id) == m_blockID) return;
    if (started()) {
        qCWarning(lcScreensBlocks) << metaObject()->className()
                                   << "keeps its block; the host makes a new view for another";
        return;
    }
    m_blockID = qint64(id);
    emit inputsChanged();
}

StudyBlock* BlockModel::block() const {
    return store() && m_blockID ? store()->byID<StudyBlock>(m_blockID) : nullptr;
}
