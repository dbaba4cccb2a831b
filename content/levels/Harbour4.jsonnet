// Laid out later: for now the sea wall stands in.
import 'levels/Harbour3.jsonnet'
