function main
[s, p] = sumprod([1 2 3 4]);
disp(s)
disp(p)
s2 = sumprod([5 6]);
disp(s2)
[q, r] = divmod(17, 5)
% An output that is a cell, taken whole or left out.
[n, words] = split_words('to be or not');
printf('%d: %s\n', n, strjoin(words, '|'));
[~, words] = split_words('x y');
disp(words)
count = split_words('a b c')

function [s, p] = sumprod(v)
s = sum(v);
p = prod(v);

function [q, r] = divmod(a, b)
q = floor(a / b);
r = a - q * b;

function [n, words] = split_words(text)
words = {};
rest = text;
while ~isempty(rest)
  [w, rest] = strtok(rest);
  if ~isempty(w)
    words{end+1} = w;
  end
end
n = numel(words);
