## Report of labelled values: strings with escapes, long lines, UTF-8 text
## and nested cell lists.  Contact: reports@example.net
% Notes on the report layout: each column is padded to its width and the header repeats the names; each column is padded to its width and the header repeats the names; each column is padded to its width and the header repeats the names; each column is padded to its width and the header repeats the names; each column is padded to its width and the header repeats the names; each column is padded to its width and the header repeats the names;
function main
  header = "name\tvalue\n";
  printf (header);
  printf ("%d characters in the header\n", length (header));
  quoted = "say ""hi"" and 'bye'";
  disp (quoted)
  raw = 'a\tb';
  printf ("%s has %d characters\n", raw, length (raw));
  octal = "\101\102\x43";
  disp (octal)
  ruler = '0000:0001:0002:0003:0004:0005:0006:0007:0008:0009:0010:0011:0012:0013:0014:0015:0016:0017:0018:0019:0020:0021:0022:0023:0024:0025:0026:0027:0028:0029:0030:0031:0032:0033:0034:0035:0036:0037:0038:0039:0040:0041:0042:0043:0044:0045:0046:0047:0048:0049:0050:0051:0052:0053:0054:0055:0056:0057:0058:0059:0060:0061:0062:0063:0064:0065:0066:0067:0068:0069:0070:0071:0072:0073:0074:0075:0076:0077:0078:0079:';
  printf ("%d %s %s\n", length (ruler), ruler(1:8), ruler(end-3:end));
  words = {'café' 'naïve' '€5' 'sm😀le'};
  for (i = 1:numel (words))
    printf ("%s: %d bytes\n", words{i}, length (words{i}));
  end
  bytes = double ('é€');
  disp (bytes)
  pairs = {1 {2 3} 'x' {'y'}};
  second = pairs{2};
  printf ("%d elements, the second holds %d, from %d\n", numel (pairs), numel (second), second{1});
  v = 4;
  nested = {v {v}};
  disp (size (nested))
  inner = nested{2};
  disp (inner{1})
endfunction
