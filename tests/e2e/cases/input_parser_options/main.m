% Plot-style options taken by inputParser, as library code takes them.
function main()
  s = summarize([3 1 4 1 5 9 2 6]);
  s = summarize([3 1 4 1 5 9 2 6], 2, 'Method', 'median', 'Label', 'digits');
  s = summarize(1:4, 'label', 'lower case name', 'Verbose', true);
  opts.Method = 'max';
  opts.Label = 'from a struct';
  s = summarize([2 7 1], opts);
  [p, extra] = loose_options('Width', 3, 'Color', 'red', 'Alpha', 0.5);
  disp(p.Results)
  disp(fieldnames(extra)')
  fprintf('class %s, unmatched %s, struct %d, handle %d\n', class(p), mat2str(p.KeepUnmatched), ...
          isstruct(p), isa(p, 'handle'));
  bad = {@() summarize('x'), @() summarize([1 2], 'Method', 'mode'), @() summarize([1 2], -3), ...
         @() summarize([1 2], 'Colour', 'red'), @() summarize([1 2], 'Method'), ...
         @() summarize([1 2], 'Method', 3), @() summarize([1 2], 2, 5)};
  for k = 1:numel(bad)
    try
      bad{k}();
    catch err
      fprintf('error: %s\n', err.message);
    end
  end
  q = inputParser;
  q.addRequired('n');
  try
    q.parse();
  catch err
    fprintf('error: %s\n', err.message);
  end
  try
    addRequired(q, 'n');
  catch err
    fprintf('error: %s\n', err.message);
  end
  q.addParameter('tol', 1e-6);
  try
    q.addOptional('late', 1);
  catch err
    fprintf('error: %s\n', err.message);
  end
  parse(q, 5, 'TOL', 1e-3);
  fprintf('n = %d, tol = %g, defaults: %d\n', q.Results.n, q.Results.tol, numel(q.UsingDefaults));
  r = q;
  parse(r, 6);
  fprintf('the same parser: n = %d, tol = %g\n', q.Results.n, q.Results.tol);
  q.KeepUnmatched = true;
  q
end

function s = summarize(x, varargin)
  p = inputParser;
  p.FunctionName = 'summarize';
  p.addRequired('x', @isnumeric);
  p.addOptional('digits', 4, @(d) isnumeric(d) && isscalar(d) && d > 0);
  p.addParameter('Method', 'mean', @(m) any(strcmp(m, {'mean', 'median', 'max'})));
  addParamValue(p, 'Label', 'data', @ischar);
  addParameter(p, 'Verbose', false, @islogical);
  parse(p, x, varargin{:});
  r = p.Results;
  switch r.Method
    case 'mean'
      s = mean(r.x);
    case 'median'
      s = median(r.x);
    otherwise
      s = max(r.x);
  end
  fprintf('%s (%s): %.*f\n', r.Label, r.Method, r.digits, s);
  fprintf('  defaults: %s\n', strjoin(p.UsingDefaults, ', '));
  fprintf('  fields: %s\n', strjoin(fieldnames(r)', ', '));
  if r.Verbose
    disp(r)
  end
end

function [p, extra] = loose_options(varargin)
  p = inputParser();
  p.KeepUnmatched = true;
  addParameter(p, 'Width', 1, @(w) w > 0);
  addParameter(p, 'Height', 2);
  p.parse(varargin{:});
  extra = p.Unmatched;
end
