// Laid out later: for now the first coin chapter stands in.
import 'levels/Vault1.jsonnet'
