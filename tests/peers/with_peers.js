// Starts the peers on free loopback ports, fills them, and runs a program whose settings point at them.
const { spawn } = require('node:child_process');
const crypto = require('node:crypto');
const { once } = require('node:events');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { text } = require('node:stream/consumers');
const aws4 = require('aws4');
const { createDefaultServer } = require('cognito-local');
const dynalite = require('dynalite');
const pino = require('pino');

const loopback = '127.0.0.1';
const region = 'test-region-1';
const keys = {
    accessKeyId: crypto.randomBytes(10).toString('hex').toUpperCase(),
    secretAccessKey: crypto.randomBytes(30).toString('base64'),
};

const hostOf = (server) => `${loopback}:${server.address().port}`;

async function listen(server) {
    await once(server.listen(0, loopback), 'listening');
    return hostOf(server);
}

function sign(host, headers, body) {
    return aws4.sign({ host, method: 'POST', path: '/', service: 'dynamodb', region, headers, body }, keys).headers;
}

async function call(host, headers, body) {
    const reply = await fetch(`http://${host}/`, { method: 'POST', headers, body });
    if (!reply.ok) throw new Error(`${headers['X-Amz-Target']}: ${await reply.text()}`);
    return reply.json();
}

// dynalite accepts any signature, so each request first passes a gate that signs it again with aws4 and compares.
function signatureGate(databaseHost) {
    return http.createServer(async (request, response) => {
        const body = await text(request);
        const names = ['content-type', 'x-amz-date', 'x-amz-target'];
        const headers = Object.fromEntries(names.map((name) => [name, request.headers[name]]));
        const signer = new aws4.RequestSigner(
            { host: request.headers.host, method: 'POST', path: request.url, service: 'dynamodb', region, headers,
              body, doNotModifyHeaders: true }, keys);
        signer.datetime = headers['x-amz-date'];
        if (signer.sign().headers.Authorization !== request.headers.authorization) {
            return response.writeHead(403).end('The signature differs from the reference.');
        }
        const reply = await fetch(`http://${databaseHost}/`, {
            method: 'POST', headers: { ...headers, authorization: request.headers.authorization }, body });
        response.writeHead(reply.status).end(await reply.text());
    });
}

async function startDatabase() {
    const host = await listen(dynalite({ createTableMs: 0 }));
    const TableName = 'Vorunhale_PlayerObjects';
    const ask = (operation, request) => {
        const body = JSON.stringify({ TableName, ...request });
        return call(host, sign(host, { 'X-Amz-Target': `DynamoDB_20120810.${operation}`,
                                       'Content-Type': 'application/x-amz-json-1.0' }, body), body);
    };
    await ask('CreateTable', {
        AttributeDefinitions: [{ AttributeName: 'uniqueKey', AttributeType: 'S' }],
        KeySchema: [{ AttributeName: 'uniqueKey', KeyType: 'HASH' }],
        BillingMode: 'PAY_PER_REQUEST',
    });
    while ((await ask('DescribeTable')).Table.TableStatus !== 'ACTIVE');
    for (const [name, guild] of [['Ada', 'Owls'], ['Bo', 'Owls'], ['Zoë', 'Foxes']]) {
        await ask('PutItem', { Item: {
            uniqueKey: { S: name }, v: { N: '3' }, guild: { S: guild }, coins: { N: '12.5' }, flag: { B: 'AQI=' },
            looks: { M: { beard: { BOOL: true } } },
        } });
    }
    return listen(signatureGate(host));
}

async function startIdentity() {
    fs.mkdirSync('.cognito');
    fs.writeFileSync('.cognito/config.json', JSON.stringify({
        UserPoolDefaults: { UsernameAttributes: [] }, ServerConfig: { hostname: loopback, port: 0 } }));
    // The recovery code that it will pretend to send.
    process.env.CODE = '012345';
    const host = hostOf(await (await createDefaultServer(pino({ level: 'silent' }))).start());
    const ask = (operation, request) => call(host, {
        'X-Amz-Target': `AWSCognitoIdentityProviderService.${operation}`,
        'Content-Type': 'application/x-amz-json-1.1',
    }, JSON.stringify(request));
    const UserPoolId = (await ask('CreateUserPool', { PoolName: 'players' })).UserPool.Id;
    const { ClientId } = (await ask('CreateUserPoolClient', { UserPoolId, ClientName: 'game' })).UserPoolClient;
    for (const Username of ['Ada', 'Bo']) {
        await ask('SignUp', { ClientId, Username, Password: 'first password',
                              UserAttributes: [{ Name: 'email', Value: `${Username}@example.org` }] });
        await ask('AdminConfirmSignUp', { UserPoolId, Username });
    }
    return { host, ClientId };
}

async function main([program, ...options]) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorunhale-peers-'));
    process.on('exit', () => fs.rmSync(folder, { recursive: true }));
    process.chdir(folder);
    const identity = await startIdentity();
    const env = {
        ...process.env,
        VORUNHALE_IDENTITY_ADDRESS: `http://${identity.host}`,
        VORUNHALE_IDENTITY_CLIENT_ID: identity.ClientId,
        VORUNHALE_DATABASE_ADDRESS: `http://${await startDatabase()}`,
        VORUNHALE_DATABASE_REGION: region,
        VORUNHALE_DATABASE_ACCESS_KEY: keys.accessKeyId,
        VORUNHALE_DATABASE_SECRET_KEY: keys.secretAccessKey,
        // A host whose certificate nobody vouches for.
        VORUNHALE_RANKING_HOST: await listen(dynalite({ ssl: true })),
    };
    const [status] = await once(spawn(program, options, { env, stdio: 'inherit' }), 'exit');
    process.exit(status ?? 1);
}

main(process.argv.slice(2));
